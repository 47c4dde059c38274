/*
 * Declares the scoped enumerations that the fan-out shares and registers each member's identifier
 * as its text. The numbers and the texts are independent: renumbering a member leaves its text
 * alone, while renaming it changes the text. Each enumeration has Unknown at 0, so a
 * value-initialised variable starts as Unknown.
 */
#pragma once
// Enumerations of the analytics fan-out whose member names travel as text.
#include "engine/core/EnumName.h"

namespace Halvern::Core::AnalyticsV2 {

// Which ad SDK reported an error.
enum class EErrorFromType { Unknown = 0, MaxSdk = 1, Admob = 2, LevelPlay = 3 };

// Keys of the attribution event settings.
enum class EFirstOpenStyle { Unknown = 0, App = 1, Shop = 2, Shop_RewardedVideo = 3 };
// The numbers leave gaps between groups: Level is 10, and the ad impression members run from 20
// for all formats to 23 for banners. Code must not treat the values as a dense index.
enum class ESpecificValueStyle {
    Unknown = 0, Level = 10, AdImpression_All = 20, AdImpression_Interstitial = 21, AdImpression_RewardedVideo = 22,
    AdImpression_Banner = 23
};
// Allways travels with exactly this spelling, so anything that matches the text has to use it too.
enum class ESpecificActionStyle { Unknown = 0, Start = 1, End = 2, Allways = 3 };
enum class EIapActionStyle { Unknown = 0, NoAds = 1 };

}  // namespace Halvern::Core::AnalyticsV2

// Turns (EIapActionStyle, NoAds) into the qualified value paired with "NoAds". It is undefined
// again at the end so that it does not leak into including files.
#define HALVERN_AV2_NAME(E, m) {Halvern::Core::AnalyticsV2::E::m, #m}
ENGINE_ENUM_NAMES(Halvern::Core::AnalyticsV2::EErrorFromType, HALVERN_AV2_NAME(EErrorFromType, Unknown),
                  HALVERN_AV2_NAME(EErrorFromType, MaxSdk), HALVERN_AV2_NAME(EErrorFromType, Admob),
                  HALVERN_AV2_NAME(EErrorFromType, LevelPlay))
ENGINE_ENUM_NAMES(Halvern::Core::AnalyticsV2::EFirstOpenStyle, HALVERN_AV2_NAME(EFirstOpenStyle, Unknown),
                  HALVERN_AV2_NAME(EFirstOpenStyle, App), HALVERN_AV2_NAME(EFirstOpenStyle, Shop),
                  HALVERN_AV2_NAME(EFirstOpenStyle, Shop_RewardedVideo))
ENGINE_ENUM_NAMES(Halvern::Core::AnalyticsV2::ESpecificValueStyle, HALVERN_AV2_NAME(ESpecificValueStyle, Unknown),
                  HALVERN_AV2_NAME(ESpecificValueStyle, Level), HALVERN_AV2_NAME(ESpecificValueStyle, AdImpression_All),
                  HALVERN_AV2_NAME(ESpecificValueStyle, AdImpression_Interstitial),
                  HALVERN_AV2_NAME(ESpecificValueStyle, AdImpression_RewardedVideo),
                  HALVERN_AV2_NAME(ESpecificValueStyle, AdImpression_Banner))
ENGINE_ENUM_NAMES(Halvern::Core::AnalyticsV2::ESpecificActionStyle, HALVERN_AV2_NAME(ESpecificActionStyle, Unknown),
                  HALVERN_AV2_NAME(ESpecificActionStyle, Start), HALVERN_AV2_NAME(ESpecificActionStyle, End),
                  HALVERN_AV2_NAME(ESpecificActionStyle, Allways))
ENGINE_ENUM_NAMES(Halvern::Core::AnalyticsV2::EIapActionStyle, HALVERN_AV2_NAME(EIapActionStyle, Unknown),
                  HALVERN_AV2_NAME(EIapActionStyle, NoAds))
#undef HALVERN_AV2_NAME

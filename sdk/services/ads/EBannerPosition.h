#pragma once
// Where the banner sits on the screen.
#include "engine/core/EnumName.h"

namespace Halvern::DudozaDed::Ads {

enum class EBannerPosition { Top = 0, Bottom = 1 };

}  // namespace Halvern::DudozaDed::Ads

ENGINE_ENUM_NAMES(Halvern::DudozaDed::Ads::EBannerPosition, {Halvern::DudozaDed::Ads::EBannerPosition::Top, "Top"},
                  {Halvern::DudozaDed::Ads::EBannerPosition::Bottom, "Bottom"})

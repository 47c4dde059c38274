/*
 * Two enums shared by the ad manager and its adapters, each with a table of member texts, so that
 * a value can be sent or logged under its own spelling.
 */
#pragma once
#include "engine/core/EnumName.h"

namespace Halvern::Ads {

// Where the banner is made (spelled so).
enum class BannerPosiiton { TOP = 0, BOTTOM = 1 };

// The custom events that trace a conditional interstitial, each sent by name without parameters.
enum class EInterstitialAdsFunnel {
    ADFN_ISC_S = 0,
    ADFN_ISC_1_CHECK = 1,
    ADFN_ISC_2_ON = 2,
    ADFN_ISC_3_LV = 3,
    ADFN_ISC_4_INTER = 4,
    ADFN_ISC_5_N_N = 5,
    ADFN_ISC_6_TRY = 6,
    ADFN_ISC_7_CALLBACK = 7,
    ADFN_ISC_8_ID = 8,
    ADFN_ISC_9_READY = 9,
    ADFN_ISC_10_CALL = 10,
    ADFN_ISC_E = 11,
};

}  // namespace Halvern::Ads

// Builds one table row from a bare member name: ADFN_ISC_S gives the value and the text
// "ADFN_ISC_S". Renaming a member therefore renames its event as well.
#define HALVERN_ADFN(m) {Halvern::Ads::EInterstitialAdsFunnel::m, #m}
// A new funnel member needs its own row here; the enum alone does not give it a text.
ENGINE_ENUM_NAMES(Halvern::Ads::EInterstitialAdsFunnel, HALVERN_ADFN(ADFN_ISC_S), HALVERN_ADFN(ADFN_ISC_1_CHECK),
                  HALVERN_ADFN(ADFN_ISC_2_ON), HALVERN_ADFN(ADFN_ISC_3_LV), HALVERN_ADFN(ADFN_ISC_4_INTER),
                  HALVERN_ADFN(ADFN_ISC_5_N_N), HALVERN_ADFN(ADFN_ISC_6_TRY), HALVERN_ADFN(ADFN_ISC_7_CALLBACK),
                  HALVERN_ADFN(ADFN_ISC_8_ID), HALVERN_ADFN(ADFN_ISC_9_READY), HALVERN_ADFN(ADFN_ISC_10_CALL),
                  HALVERN_ADFN(ADFN_ISC_E))
#undef HALVERN_ADFN
ENGINE_ENUM_NAMES(Halvern::Ads::BannerPosiiton, {Halvern::Ads::BannerPosiiton::TOP, "TOP"},
                  {Halvern::Ads::BannerPosiiton::BOTTOM, "BOTTOM"})

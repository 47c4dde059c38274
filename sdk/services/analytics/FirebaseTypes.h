/*
 * Declares three vocabularies, for events, actions and parameter keys, and registers every member
 * under its own identifier. The lower-case spelling is deliberate data rather than style, since
 * the identifier itself becomes the text. Renaming a member would start a new name in the reports
 * and leave the old one without new data.
 */
#pragma once
// The analytics backend's event, action and parameter names; the member names are sent.
#include "engine/core/EnumName.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

// Members are numbered implicitly from 0, so inserting one shifts those after it; the texts stay
// the same. Names such as level_start, tutorial_complete and spend_virtual_currency are also
// predefined Firebase event names, so their spelling has to match exactly.
enum class EFirebaseEvent {
    ad_interstitial, ad_rewarded, ad_banner, ad_impression_invalid, ad_native, ad_openad, level_start, level_end,
    tutorial_complete, earn_virtual_currency, spend_virtual_currency
};
// load, loaded and fail_load are three separate actions, with the numbers 0, 2 and 1, so the order
// of the numbers is not the order of an ad's life.
enum class EFirebaseAction {
    load, fail_load, loaded, prompt, start, fail_start, show, fail_show, complete, fail_complete, click, revenue_paid
};
// virtual_currency_name, item_name and value are the parameter names that Firebase documents for
// spend_virtual_currency.
enum class EFirebaseParamKey {
    action, placement, is_first, world_id, stage_id, stage_state, fail, success, timespent, virtual_currency_name,
    item_name, value, fail_platform, fail_code
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers

// Makes (EFirebaseAction, click) the qualified member paired with "click", so no text is typed
// separately from its identifier.
#define HALVERN_FB_NAME(E, m) {Halvern::Core::AnalyticsV2::Handlers::E::m, #m}
ENGINE_ENUM_NAMES(Halvern::Core::AnalyticsV2::Handlers::EFirebaseEvent, HALVERN_FB_NAME(EFirebaseEvent, ad_interstitial),
                  HALVERN_FB_NAME(EFirebaseEvent, ad_rewarded), HALVERN_FB_NAME(EFirebaseEvent, ad_banner),
                  HALVERN_FB_NAME(EFirebaseEvent, ad_impression_invalid), HALVERN_FB_NAME(EFirebaseEvent, ad_native),
                  HALVERN_FB_NAME(EFirebaseEvent, ad_openad), HALVERN_FB_NAME(EFirebaseEvent, level_start),
                  HALVERN_FB_NAME(EFirebaseEvent, level_end), HALVERN_FB_NAME(EFirebaseEvent, tutorial_complete),
                  HALVERN_FB_NAME(EFirebaseEvent, earn_virtual_currency),
                  HALVERN_FB_NAME(EFirebaseEvent, spend_virtual_currency))
ENGINE_ENUM_NAMES(Halvern::Core::AnalyticsV2::Handlers::EFirebaseAction, HALVERN_FB_NAME(EFirebaseAction, load),
                  HALVERN_FB_NAME(EFirebaseAction, fail_load), HALVERN_FB_NAME(EFirebaseAction, loaded),
                  HALVERN_FB_NAME(EFirebaseAction, prompt), HALVERN_FB_NAME(EFirebaseAction, start),
                  HALVERN_FB_NAME(EFirebaseAction, fail_start), HALVERN_FB_NAME(EFirebaseAction, show),
                  HALVERN_FB_NAME(EFirebaseAction, fail_show), HALVERN_FB_NAME(EFirebaseAction, complete),
                  HALVERN_FB_NAME(EFirebaseAction, fail_complete), HALVERN_FB_NAME(EFirebaseAction, click),
                  HALVERN_FB_NAME(EFirebaseAction, revenue_paid))
ENGINE_ENUM_NAMES(Halvern::Core::AnalyticsV2::Handlers::EFirebaseParamKey, HALVERN_FB_NAME(EFirebaseParamKey, action),
                  HALVERN_FB_NAME(EFirebaseParamKey, placement), HALVERN_FB_NAME(EFirebaseParamKey, is_first),
                  HALVERN_FB_NAME(EFirebaseParamKey, world_id), HALVERN_FB_NAME(EFirebaseParamKey, stage_id),
                  HALVERN_FB_NAME(EFirebaseParamKey, stage_state), HALVERN_FB_NAME(EFirebaseParamKey, fail),
                  HALVERN_FB_NAME(EFirebaseParamKey, success), HALVERN_FB_NAME(EFirebaseParamKey, timespent),
                  HALVERN_FB_NAME(EFirebaseParamKey, virtual_currency_name),
                  HALVERN_FB_NAME(EFirebaseParamKey, item_name), HALVERN_FB_NAME(EFirebaseParamKey, value),
                  HALVERN_FB_NAME(EFirebaseParamKey, fail_platform), HALVERN_FB_NAME(EFirebaseParamKey, fail_code))
#undef HALVERN_FB_NAME

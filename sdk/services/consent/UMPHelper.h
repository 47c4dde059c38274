#pragma once
// The user-consent procedure, run once at every start before the app object's start-up goes on:
// brings the consent information up to date through the consent SDK, shows the consent form when
// consent is required and not given yet, and reports each step as a funnel event on the first run
// of the installation only (while the marker file "ha_umph" is missing or empty).
//
// What it found is kept as Consent(): Given, Refused, NotRequired, or NotGiven (the procedure
// failed, has not ended, or was given up on). The mediation adapter passes exactly that to the ad
// SDK, so a refusal never reaches it as consent.
//
// Main loop only; the SDK's completions come there. `done` of RunUMPProc runs exactly once.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/EnumName.h"
#include "engine/services/ConsentService.h"

namespace Halvern::Ads {

enum class UserConsent { NotGiven = 0, Given = 1, Refused = 2, NotRequired = 3 };

class UMPHelper {
public:
    static constexpr const char* SAVE_FILE_NAME = "ha_umph";
    static constexpr const char* kNotFirst = "notfirst";
    // The development test device.
    static constexpr const char* kTestDeviceId = "F4D39F2F-1D56-7D1C-7B24-0C7B65A7F6A9";

    enum class EFunnelType {
        ump_0100_call_init = 0,
        ump_0110_call_update = 1,
        ump_0111_callback_update = 2,
        ump_0112_update_haserror = 3,
        ump_0113_done_update = 4,
        ump_0200_callback_init = 5,
        ump_0210_failed_init = 6,
        ump_0220_canrequestads = 7,
        ump_0221_notrequired = 8,
        ump_0221_obtained = 9,
        ump_0221_required = 10,
        ump_0221_unknown = 11,
        ump_0300_call_showpopup = 12,
        ump_0310_callback_shopopup = 13,
        ump_0320_haserror = 14,
        ump_0330_isok = 15,
        ump_0331_notrequired = 16,
        ump_0331_obtained = 17,
        ump_0331_required = 18,
        ump_0331_unknown = 19,
    };

    using FormError = std::optional<engine::services::ConsentError>;

    static void RunUMPProc(std::function<void()> done);
    // done(true) on success or when already done in this run, done(false) on an error.
    static void Init(std::function<void(bool)> done);
    static void LoadAndShowConsentFormIfRequired(std::function<void(FormError)> onDismissed);

    static bool IsInited();
    // Before a successful Init: an error line and false.
    static bool CanRequestAds();
    static bool IsNotRequiredStatus();
    static bool IsFirst();
    static void MarkedAsNotFirst();
    static void SendFunnelEvent(EFunnelType type);

    static UserConsent Consent();
    // The form is on screen: the wait is the user's, not the SDK's.
    static bool IsShowingForm();

    UMPHelper() = delete;
};

}  // namespace Halvern::Ads

ENGINE_ENUM_NAMES(Halvern::Ads::UserConsent, {Halvern::Ads::UserConsent::NotGiven, "not given"},
                  {Halvern::Ads::UserConsent::Given, "given"}, {Halvern::Ads::UserConsent::Refused, "refused"},
                  {Halvern::Ads::UserConsent::NotRequired, "not required"})

#define HALVERN_UMP_NAME(m) {Halvern::Ads::UMPHelper::EFunnelType::m, #m}
ENGINE_ENUM_NAMES(Halvern::Ads::UMPHelper::EFunnelType,
                  HALVERN_UMP_NAME(ump_0100_call_init),
                  HALVERN_UMP_NAME(ump_0110_call_update),
                  HALVERN_UMP_NAME(ump_0111_callback_update),
                  HALVERN_UMP_NAME(ump_0112_update_haserror),
                  HALVERN_UMP_NAME(ump_0113_done_update),
                  HALVERN_UMP_NAME(ump_0200_callback_init),
                  HALVERN_UMP_NAME(ump_0210_failed_init),
                  HALVERN_UMP_NAME(ump_0220_canrequestads),
                  HALVERN_UMP_NAME(ump_0221_notrequired),
                  HALVERN_UMP_NAME(ump_0221_obtained),
                  HALVERN_UMP_NAME(ump_0221_required),
                  HALVERN_UMP_NAME(ump_0221_unknown),
                  HALVERN_UMP_NAME(ump_0300_call_showpopup),
                  HALVERN_UMP_NAME(ump_0310_callback_shopopup),
                  HALVERN_UMP_NAME(ump_0320_haserror),
                  HALVERN_UMP_NAME(ump_0330_isok),
                  HALVERN_UMP_NAME(ump_0331_notrequired),
                  HALVERN_UMP_NAME(ump_0331_obtained),
                  HALVERN_UMP_NAME(ump_0331_required),
                  HALVERN_UMP_NAME(ump_0331_unknown))
#undef HALVERN_UMP_NAME

/*
 * Runs the user-consent flow: update the consent information, show a form if the status still
 * calls for one, then store the outcome and call back. RunUMPProc drives it through Init and
 * LoadAndShowConsentFormIfRequired, whose callbacks carry the result on. All steps share one state
 * object, and Init must succeed before CanRequestAds can answer true. Funnel events go out only
 * until the first run has finished, when a saved marker silences them.
 */
#include "sdk/services/consent/UMPHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "sdk/foundation/log/FuncLogPrinter.h"
#include "sdk/foundation/log/LogClassPrinter.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/records/FileSaveUtil.h"

namespace Halvern::Ads {

namespace {

using engine::services::ConsentService;
using engine::services::ConsentStatus;

struct UmpState {
    bool isInited = false;
    UserConsent consent = UserConsent::NotGiven;
    bool showingForm = false;
    Util::LogClassPrinter log{"UMPHelper", "#9932cc"};
};
engine::Static<UmpState> g_state;
UmpState& TheState() { return g_state.Get(); }

const char* StatusName(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
        default: return "Unknown";
    }
}

// The same status gets a different event before and after the form: Obtained gives
// ump_0221_obtained when no form was needed and ump_0331_obtained once one was dismissed.
UMPHelper::EFunnelType StatusEvent(ConsentStatus s, bool afterForm) {
    using F = UMPHelper::EFunnelType;
    switch (s) {
        case ConsentStatus::NotRequired: return afterForm ? F::ump_0331_notrequired : F::ump_0221_notrequired;
        case ConsentStatus::Obtained: return afterForm ? F::ump_0331_obtained : F::ump_0221_obtained;
        case ConsentStatus::Required: return afterForm ? F::ump_0331_required : F::ump_0221_required;
        default: return afterForm ? F::ump_0331_unknown : F::ump_0221_unknown;
    }
}

// What the status means for ads: a user who chose and did not consent has refused.
UserConsent Found(ConsentStatus s) {
    if (s == ConsentStatus::NotRequired) return UserConsent::NotRequired;
    if (s == ConsentStatus::Obtained) return ConsentService::HasConsent() ? UserConsent::Given : UserConsent::Refused;
    // Required and unknown both end here. RunUMPProc also uses NotGiven for failures, so the value
    // alone doesn't tell an error from an open choice.
    return UserConsent::NotGiven;
}

}  // namespace

bool UMPHelper::IsInited() { return TheState().isInited; }
UserConsent UMPHelper::Consent() { return TheState().consent; }
bool UMPHelper::IsShowingForm() { return TheState().showingForm; }

bool UMPHelper::CanRequestAds() {
    if (!TheState().isInited) {
        engine::Log::Error(
            "[Halvern.UMPHelper.CanRequestAds] You must first initialize the UMPHelper class and then use the features.");
        return false;
    }
    const ConsentStatus s = ConsentService::Status();
    // Obtained means a choice was made, not that it was yes: a user who refused passes here too,
    // while Found reports Refused.
    return s == ConsentStatus::NotRequired || s == ConsentStatus::Obtained;
}

bool UMPHelper::IsNotRequiredStatus() { return ConsentService::Status() == ConsentStatus::NotRequired; }

// An empty load result counts as the first run. The save is read on each call, so the answer
// changes as soon as MarkedAsNotFirst has written its marker.
bool UMPHelper::IsFirst() { return Core::FileSaveUtil::Load(SAVE_FILE_NAME, true, true).empty(); }

void UMPHelper::MarkedAsNotFirst() { Core::FileSaveUtil::Save(SAVE_FILE_NAME, kNotFirst, true, true); }

void UMPHelper::SendFunnelEvent(EFunnelType type) {
    if (!IsFirst()) return;
    using namespace Core::AnalyticsV2;
    AnalyticsSender::FunnelEvent().SendFunnelEvent(Handlers::EFunnelCategory::Normal, Handlers::EFunnelAction::Start,
                                                   engine::EnumName(type));
}

void UMPHelper::RunUMPProc(std::function<void()> done) {
    auto& log = TheState().log.GetFuncPrinter("RunUMPProc");
    log.Begin();
    log.Call("Init");
    SendFunnelEvent(EFunnelType::ump_0100_call_init);
    // One finish for every path, so `done` runs once and the marker follows the status events.
    auto finish = [done = std::move(done)](UserConsent found) {
        // Stored before done runs, so the callback can already read the outcome through Consent().
        TheState().consent = found;
        // SendFunnelEvent checks this marker, so setting it any earlier would drop the remaining
        // events of the first run. Failed runs set it as well, so a retry sends no events.
        MarkedAsNotFirst();
        if (done) done();
    };
    // When already initialized, Init calls back at once, so this whole body can run before
    // RunUMPProc reaches its log.End().
    Init([finish](bool r) {
        auto& cb = TheState().log.GetFuncPrinter("RunUMPProc");
        cb.Callback("Init", std::string("Result: ") + (r ? "True" : "False") +
                                ",  consentStatus: " + StatusName(ConsentService::Status()));
        SendFunnelEvent(EFunnelType::ump_0200_callback_init);
        if (!r) {
            SendFunnelEvent(EFunnelType::ump_0210_failed_init);
            // isInited stays false on this path, so a later RunUMPProc asks for the information
            // again.
            finish(UserConsent::NotGiven);
            return;
        }
        // No form is needed for NotRequired or Obtained. Required and unknown go on to the form.
        if (CanRequestAds()) {
            SendFunnelEvent(EFunnelType::ump_0220_canrequestads);
            SendFunnelEvent(StatusEvent(ConsentService::Status(), false));
            finish(Found(ConsentService::Status()));
            return;
        }
        cb.Call("LoadAndShowConsentFormIfRequired");
        SendFunnelEvent(EFunnelType::ump_0300_call_showpopup);
        LoadAndShowConsentFormIfRequired([finish](FormError e) {
            auto& fl = TheState().log.GetFuncPrinter("RunUMPProc");
            fl.Callback("LoadAndShowConsentFormIfRequired");
            SendFunnelEvent(EFunnelType::ump_0310_callback_shopopup);
            if (e) {
                SendFunnelEvent(EFunnelType::ump_0320_haserror);
                fl.Error("Failed to load or show consent form");
            } else {
                SendFunnelEvent(EFunnelType::ump_0330_isok);
                // The status is read again because the form may have changed it: Required before,
                // Obtained after a choice.
                SendFunnelEvent(StatusEvent(ConsentService::Status(), true));
                fl.Log(std::string("consentStatus: ") + StatusName(ConsentService::Status()));
            }
            fl.Log("LoadAndShowConsentFormIfRequired. Done");
            // An error gives NotGiven whatever the status says. Without one, Obtained becomes
            // Given or Refused and NotRequired keeps its own value.
            finish(e ? UserConsent::NotGiven : Found(ConsentService::Status()));
        });
    });
    log.End();
}

// Reports true through done once the consent information is updated, and false if the update
// fails. Only success is remembered, so calls after a failure send a new request.
void UMPHelper::Init(std::function<void(bool)> done) {
    auto& log = TheState().log.GetFuncPrinter("Init");
    if (TheState().isInited) {
        log.Stop("Already inited");
        if (done) done(true);
        return;
    }
    engine::services::ConsentRequest request;
    if (BuildSetting::IS_DEV()) {
        // Dev builds reset the consent service before each request and ask as a test device
        // located in the EEA.
        ConsentService::Reset();
        log.Log("FOR DEV");
        request.debugGeographyEea = true;
        request.testDeviceId = kTestDeviceId;
    } else {
        log.Log("FOR RELEASE");
    }
    log.Call("ConsentInformation.Update");
    SendFunnelEvent(EFunnelType::ump_0110_call_update);
    ConsentService::RequestInfoUpdate(request, [done = std::move(done)](FormError e) {
        TheState().log.GetFuncPrinter("Init").Callback("ConsentInformation.Update");
        SendFunnelEvent(EFunnelType::ump_0111_callback_update);
        if (e) {
            // This one message is left out of the error log, but it still counts as a failed
            // update: the error event is sent and done gets false.
            if (e->message.find("Failed to read publisher's account configuration") == std::string::npos)
                engine::Log::Error("[Halvern.UMPHelper.UpdateConsentStatus] Failed to get the consent info: " + e->message);
            SendFunnelEvent(EFunnelType::ump_0112_update_haserror);
            if (done) done(false);
            return;
        }
        SendFunnelEvent(EFunnelType::ump_0113_done_update);
        // Set before done, because RunUMPProc's callback calls CanRequestAds at once, which logs
        // an error and answers false while this is unset.
        TheState().isInited = true;
        if (done) done(true);
    });
}

void UMPHelper::LoadAndShowConsentFormIfRequired(std::function<void(FormError)> onDismissed) {
    auto& log = TheState().log.GetFuncPrinter("LoadAndShowConsentFormIfRequired");
    // With nothing to ask, the callback gets an empty error, just as after a form dismissed
    // normally. Before a successful Init this check logs an error and fails, and the form is
    // loaded anyway.
    if (CanRequestAds()) {
        log.Stop("true == canRequestAds");
        if (onDismissed) onDismissed(std::nullopt);
        return;
    }
    log.Call("ConsentForm.Load");
    // Mutable so that the callback can be moved on into the ShowForm handler. A load error uses it
    // directly and returns, so one of the two paths calls it.
    ConsentService::LoadForm([onDismissed = std::move(onDismissed)](FormError e) mutable {
        TheState().log.GetFuncPrinter("LoadAndShowConsentFormIfRequired").Callback("ConsentForm.Load");
        if (e) {
            engine::Log::Error("[Halvern.UMPHelper.LoadAndShowConsentFormIfRequired] Failed to load the form: " +
                               e->message);
            if (onDismissed) onDismissed(e);
            return;
        }
        TheState().showingForm = true;
        ConsentService::ShowForm([onDismissed = std::move(onDismissed)](FormError shown) {
            // Cleared before the callback, so code run from it sees IsShowingForm() as false. The
            // flag is raised only after a successful load, so loading doesn't count as showing.
            TheState().showingForm = false;
            if (onDismissed) onDismissed(shown);
        });
    });
}

}  // namespace Halvern::Ads

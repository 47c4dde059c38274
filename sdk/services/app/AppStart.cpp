// The app object's bootstrap: wake step, start routine, log receiver, pause and quit notices.
#include <array>
#include <chrono>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/services/AnalyticsBackend.h"
#include "engine/services/AttributionService.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/SocialSdk.h"
#include "sdk/foundation/diagnostics/SlackLogger.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/Helper.h"
#include "sdk/services/abtest/ByteBrewABTestHelper.h"
#include "sdk/services/admanager/AdManager.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/app/App.h"
#include "sdk/services/app/ParserRegistry.h"
#include "sdk/services/consent/UMPHelper.h"
#include "sdk/services/deviceinfo/DeviceInfoManager.h"
#include "sdk/services/deviceinfo/DeviceInstallationInfo.h"
#include "sdk/services/records/User.h"
#include "sdk/services/session/SessionTimeTracker.h"

namespace Halvern {

namespace {

using engine::services::SocialSdk;

struct StartState {
    // Kept outside the app object, so a later app object does not start the social SDK a second
    // time.
    bool initFB = false;
    // Holds the request after the routine that made it has ended.
    std::shared_ptr<engine::WebRequest> playTimeMark;
};
engine::Static<StartState> g_start;
StartState& StartupState() { return g_start.Get(); }

void Info(const std::string& line) { engine::Log::Info(line); }
const char* TrueFalse(bool v) { return v ? "True" : "False"; }

// Works on its own copy: "1.2.0" gives "1_2_0".
std::string Underscored(std::string text) {
    for (char& c : text)
        if (c == '.') c = '_';
    return text;
}

}  // namespace

// ---- Wake ----

void App::Awake() {
    Info("[Halvern.App.Awake] Proc. UMP call.");
    // Raised before the procedure starts. If the callback came during the call itself, raising the
    // flag afterwards would undo it and the start routine would wait until its timeout.
    SetIsWaitingUMPProc(true);
    Ads::UMPHelper::RunUMPProc([] { SetIsWaitingUMPProc(false); });
    Core::User::Init();
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
        // The filter is the process's; a fresh start (a test) begins with the full log again.
        static const bool restoresOnReset =
            (engine::Statics::OnReset([] { engine::Log::SetFilter(engine::LogType::Log); }), true);
        (void)restoresOnReset;
        engine::Log::SetFilter(engine::LogType::Error);
    }
    engine::Application::SetTargetFrameRate(60);
    // The result is kept because the log receiver is hooked in either case and a losing object has
    // to take its own off again.
    const bool isSingleton = ClaimSingleton();
    InitErrorSender();
    // A second object is already on its way out: its receiver goes now, not at the end of the frame.
    if (!isSingleton) UnhookLog();
}

// Removal binds the same object and method that InitErrorSender added, so the two must stay alike.
// The flag makes a second call do nothing, which happens when a losing object unhooks in Awake and
// again in OnDestroy.
void App::UnhookLog() {
    if (_logHooked)
        engine::Application::RemoveLogMessageReceived(engine::Application::LogCallback::Bind(this, &App::LogMessageReceiver));
    _logHooked = false;
}

void App::InitErrorSender() {
    // Prepared before the receiver is added, because the first error may arrive right after that
    // and is sent on to the chat reporter.
    if (BuildSetting::IS_DEV()) SlackLogger::Init();
    engine::Application::AddLogMessageReceived(engine::Application::LogCallback::Bind(this, &App::LogMessageReceiver));
    _logHooked = true;
}

void App::OnDestroy() { UnhookLog(); }

void App::LogMessageReceiver(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    // The start routine's many Info lines end here, so the crash reporter's log holds just the
    // failures.
    if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
    engine::services::CrashReporter::Log(condition + stackTrace);
    if (BuildSetting::IS_DEV()) SlackLogger::Send(condition, stackTrace);
}

void App::LoadAppOpenAd() { Info("[Halvern.App.Start] Proc AppOpenAd. Not USE"); }

// ---- Start routine ----

void App::Start() {
    // A losing object lives on until the end of the frame; the test keeps it from running the
    // start-up a second time.
    if (singleton() == this) StartRoutine(StartUp(), "StartUp");
}

// Uses no frame when consent is already settled. Frames in which the form shows cost nothing: a
// user who reads it for 30 s still has the rest of the 10 s afterwards.
engine::Routine App::WaitForConsent() {
    float budget = kConsentWaitSeconds;
    while (IsWaitingUMPProc()) {
        co_await engine::NextFrame();
        if (Ads::UMPHelper::IsShowingForm()) continue;
        budget -= engine::Time::deltaTime();
        if (budget < 0) {
            engine::Log::Error("[Halvern.App.Start] Consent wait. Stop. Timeout: the consent procedure did not end within " +
                               std::to_string(static_cast<int>(kConsentWaitSeconds)) +
                               " s; consent counts as not given");
            // Clearing the flag is what ends the loop. An answer that comes later clears it once
            // more and changes nothing here.
            SetIsWaitingUMPProc(false);
        }
    }
}

// Runs the steps strictly one after another, and the order matters. Consent comes before the
// services are started. The device records come before attribution, whose notice writes the
// acquisition channel into them. The social SDK comes before the tracking switch, which needs it
// initialised. A step that fails or times out returns normally, so the later steps still run.
engine::Routine App::StartUp() {
    Info("[Halvern.App.Start] Begin");
    // Done before the first wait, because a scene load during start-up would otherwise take the
    // object and this routine with it.
    object().world().DontDestroyOnLoad(object());
    co_await engine::NextFrame();

    co_await WaitForConsent();
    InitSessionManager();
    co_await engine::NextFrame();

    InitAdjust();
    co_await engine::NextFrame();

    InitFacebook();
    co_await engine::NextFrame();

    co_await Co_InitStatics();

    InitAudioManager();
    co_await engine::NextFrame();

    InitAnalytics();
    co_await engine::NextFrame();

    co_await Co_InitAdManager();
    co_await engine::NextFrame();

    // Read after the consent wait. Only the two named values switch tracking on; any other answer
    // passes false.
    const Ads::UserConsent consent = Ads::UMPHelper::Consent();
    SetAdvertiserTrackingEnabled(consent == Ads::UserConsent::Given || consent == Ads::UserConsent::NotRequired);
    co_await engine::NextFrame();

    UpdateRemoteConfigWithGameAnalytics();
    co_await engine::NextFrame();

    co_await Co_UpdateRemoteConfigWithByteBrew();
    co_await Co_InitMobileNotification();
    co_await engine::NextFrame();

    Info("[Halvern.App.Start] Proc Init Firebase. Begin");
    co_await InitFirebase();
    Info("[Halvern.App.Start] Proc Init Firebase. End");
    // Reached also when the dependency check failed or timed out. IsInitialized can therefore be
    // true while IsInitedFirebase is false, and code that needs the backend has to ask for the
    // latter.
    MarkInitialized();
    co_await engine::NextFrame();

    Info("[Halvern.App.Start] End");
    if (BuildSetting::IS_DEV() && !BuildSetting::IS_DeployAll()) StartRoutine(Co_SendPlayTime(), "Co_SendPlayTime");
}

void App::InitSessionManager() {
    // Tracker and access date come first because the callback below reads the session count, the
    // play times and the day counts from them.
    Core::AnalyticsV2::SessionTimeTracker::Initialize();
    Core::AnalyticsV2::DeviceInstallationInfo::RecordAccessDate();
    Core::AnalyticsV2::DeviceInfoManager::Initialize([] {
        if (!BuildSetting::IS_DEV()) return;
        using Core::AnalyticsV2::DeviceInfoManager;
        using Core::AnalyticsV2::DeviceInstallationInfo;
        using Core::AnalyticsV2::SessionTimeTracker;
        Info("기기 설치일 출력 : " + DeviceInstallationInfo::InstallationDate().ToGeneralEnUs());
        Info("국가 코드 : " + DeviceInfoManager::CountryCode());
        Info("유저 유입 채널 출력 : " + DeviceInfoManager::UserAcquisitionChannel());
        Info("가입 기준 경과일수 출력 : " + std::to_string(DeviceInstallationInfo::GetDaysSinceInstallation()));
        Info("접속한 날짜 수 출력 : " + std::to_string(DeviceInstallationInfo::GetActiveDaysCount()));
        Info("세션 카운트 출력 : " + std::to_string(SessionTimeTracker::GetSessionCount()));
        Info("누적 플레이 타임 출력 : " + std::to_string(SessionTimeTracker::GetTotalPlayTimeSeconds()));
        Info("오늘 플레이 타임 출력 : " + std::to_string(SessionTimeTracker::GetTodayPlayTimeSeconds()));
    });
}

// Removes blanks, tabs and brackets, then splits at the commas: "(1, 2, 3, 4, 5)" becomes
// "1,2,3,4,5" and fills parts in that order. On false, parts may already hold the first numbers,
// so the caller must not use it.
bool App::ParseAppSecret(const std::string& text, std::int64_t (&parts)[5]) {
    if (text.size() <= 1) return false;
    std::string cleaned;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '(' && c != ')') cleaned += c;
    std::stringstream in(cleaned);
    std::string part;
    int n = 0;
    while (std::getline(in, part, ',')) {
        // The count is tested before the write below, so a sixth number is refused instead of
        // landing behind the array.
        if (n == 5 || part.empty()) return false;
        std::size_t used = 0;
        try {
            // Text without a leading number, or a number too large for the type, throws and counts
            // as no secret. The test of used then refuses leftovers, as in "12x".
            parts[n] = std::stoll(part, &used);
        } catch (...) {
            return false;
        }
        if (used != part.size()) return false;
        ++n;
    }
    // getline yields no empty part after a final comma, so "1,2,3,4,5," also counts five and is
    // refused by its last character. With an empty text n is 0, and back() is not called.
    return n == 5 && cleaned.back() != ',';
}

void App::InitAdjust() {
    Info("[Halvern.App.Start] Proc ADJUST. Begin");
    const std::string token = BuildSetting::ADJUST_KEY();
    // Without a token the attribution SDK is not started and no scene object is made.
    if (token.empty()) return;
    engine::World& world = engine::World::Get();
    // The name must equal callbackObject below. The object is made before the SDK starts and is
    // kept across scene loads.
    world.DontDestroyOnLoad(world.CreateObject("Adjust"));
    const bool dev = BuildSetting::IS_DEV();
    engine::services::AttributionService::Config config;
    config.appToken = token;
    config.environment = dev ? "sandbox" : "production";
    config.logLevel = dev ? "info" : "error";
    config.sendInBackground = true;
    config.callbackObject = "Adjust";
    config.attributionChanged = [](const engine::services::AttributionService::Attribution* attribution) {
        OnAdjustAttributionChanged(attribution);
    };
    std::int64_t secret[5]{};
    // The secret is optional: if it does not parse, the SDK starts without one and an Info line
    // says so.
    if (ParseAppSecret(BuildSetting::ADJUST_SECRET(), secret))
        config.appSecret = std::array<std::int64_t, 5>{secret[0], secret[1], secret[2], secret[3], secret[4]};
    else Info("[Halvern.App.Start] Proc ADJUST. No app secret: it is not five integers");
    engine::services::AttributionService::Start(config);
    Info("[Halvern.App.Start] Proc ADJUST. End");
}

void App::OnAdjustAttributionChanged(const engine::services::AttributionService::Attribution* attribution) {
    try {
        const std::string channel = attribution ? attribution->network + " " + attribution->campaign : "Unknown";
        Core::AnalyticsV2::DeviceInfoManager::SetUserAcquisitionChannel(channel);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("[Halvern.App.OnAdjustAttributionChanged] ") + e.what());
        // A bare throw passes on the original exception with its own type.
        throw;
    }
}

void App::InitFacebook() {
    if (StartupState().initFB) return;
    Info("[Halvern.App.Start] Proc Facebook. Begin");
    // An SDK that is already up is activated at once, otherwise activation waits for the callback
    // of Init. The flag below says that this step has run, not that the SDK has answered.
    if (SocialSdk::IsInitialized()) SocialSdk::ActivateApp();
    else SocialSdk::Init([] { SocialSdk::ActivateApp(); });
    Info("[Halvern.App.Start] Proc Facebook. End");
    StartupState().initFB = true;
}

engine::Routine App::Co_InitStatics() {
    Info("[Halvern.App.Start] Proc Statics. Begin");
    auto parser = ParserRegistry::Create("Halvern.Statics.Parser");
    if (!parser) {
        // Without a parser the tables stay unloaded, but the routine just ends and start-up goes
        // on to the next step.
        engine::Log::Error("[Halvern.App.Start] Proc Statics. Fail. Halvern.Statics.Parser is null");
        co_return;
    }
    // Shared with the callback, so the flag exists as long as either side needs it. A plain bool
    // is enough on the main loop; InitFirebase needs an atomic one.
    auto waiting = std::make_shared<bool>(true);
    Statics::Helper::Init(parser);
    Statics::Helper::Load([waiting](bool isSuccess) {
        *waiting = false;
        // A failed load ends the wait as well, but leaves the database unmarked.
        if (isSuccess) Statics::DataBase::SetInitialized();
    });
    while (*waiting) co_await engine::NextFrame();
    Info("[Halvern.App.Start] Proc Statics. End");
}

void App::InitAudioManager() { Info("[Halvern.App.Start] Proc AudioManager. Use CustomSoundManager"); }

void App::InitAnalytics() {
    Info("[Halvern.App.Start] Proc Analytics v2. Begin");
    Core::AnalyticsV2::AnalyticsSender::Init();
    Info("[Halvern.App.Start] Proc Analytics v2. End");
}

engine::Routine App::Co_InitAdManager() {
    Info("[Halvern.App.Start] Proc AdManager. Begin");
    auto waiting = std::make_shared<bool>(true);
    // Start-up goes on only after this callback, so the later steps find the ad manager's
    // initialisation answered.
    Ads::AdManager::Init([waiting] { *waiting = false; });
    while (*waiting) co_await engine::NextFrame();
    Info("[Halvern.App.Start] Proc AdManager. End");
}

void App::SetAdvertiserTrackingEnabled(bool enabled) {
    const std::string v = TrueFalse(enabled);
    Info("[Halvern.App.Start] Proc Advertiser Tracking. Facebook. enabled: " + v + ". Begin");
    // Init answers through a callback and may still be running, so the SDK is asked first whether
    // it is up.
    if (SocialSdk::IsInitialized()) SocialSdk::SetAdvertiserTrackingEnabled(enabled);
    Info("[Halvern.App.Start] Proc Advertiser Tracking. Facebook. enabled: " + v + ". End");
    Info("[Halvern.App.Start] Proc Advertiser Tracking. AudienceNetwork. enabled: " + v + ". Not USE");
}

void App::UpdateRemoteConfigWithGameAnalytics() {
    Info("[Halvern.App.Start] Proc Update RemoteConfig. with GA. Not USE");
}

engine::Routine App::Co_UpdateRemoteConfigWithByteBrew() {
    Info("[Halvern.App.Start] Proc Update RemoteConfig. With ByteBrew. Begin");
    Core::ABTestHelper::ByteBrewABTestHelper::Init();
    // One budget for both waits: if Init takes 3 s, the refresh has 2 s left.
    float budget = 5;
    while (!Core::ABTestHelper::ByteBrewABTestHelper::IsInited()) {
        co_await engine::NextFrame();
        budget -= engine::Time::deltaTime();
        if (budget < 0) {
            Info("[Halvern.App.Co_UpdateRemoteConfigWithByteBrew] STOP. Timeout");
            co_return;
        }
    }
    Info("[Halvern.App.Start] Proc Update RemoteConfig. With ByteBrew. Call ByteBrewABTestHelper.UpdateRemoveConfig");
    auto waiting = std::make_shared<bool>(true);
    // The callback holds its share of the flag and uses static calls, so an answer after the
    // timeout can still raise the change event.
    Core::ABTestHelper::ByteBrewABTestHelper::UpdateRemoveConfig([waiting](bool isChanged) {
        *waiting = false;
        Info(std::string("[Halvern.App.Start] Proc Update RemoteConfig. With ByteBrew. Callback "
                         "ByteBrewABTestHelper.UpdateRemoveConfig. isChanged: ") + TrueFalse(isChanged));
        if (isChanged) RaiseOnChangedRemoteConfig();
    });
    while (*waiting) {
        co_await engine::NextFrame();
        budget -= engine::Time::deltaTime();
        if (budget < 0) {
            Info("[Halvern.App.Start] Proc Update RemoteConfig. With ByteBrew. Stop. Timeout");
            Info("[Halvern.App.Start] Proc Update RemoteConfig. With ByteBrew. End");
            co_return;
        }
    }
    Info("[Halvern.App.Start] Proc Update RemoteConfig. With ByteBrew. End");
}

engine::Routine App::Co_InitMobileNotification() {
    Info("[Halvern.App.Start] Proc MobileNotification. Not USE");
    // Makes the empty function a coroutine, so StartUp can await it like the other steps.
    co_return;
}

engine::Routine App::InitFirebase() {
    // The check answers on the backend's own thread: the flags it sets are atomic.
    auto waiting = std::make_shared<std::atomic<bool>>(true);
    // Seconds of frame time. After a timeout the check is not cancelled: a late success still sets
    // the flag, and the backend becomes usable from then on.
    float budget = 15;
    engine::services::AnalyticsBackend::CheckAndFixDependenciesAsync([waiting](bool available) {
        // The result is stored before waiting is released, so once the loop has ended the flag
        // already shows the outcome.
        if (available) SetIsInitedFirebase(true);
        else engine::Log::Error("Could not resolve all Firebase dependencies UnavailableOther");
        waiting->store(false);
    });
    while (waiting->load()) {
        budget -= engine::Time::deltaTime();
        if (budget < 0) co_return;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

// Counts 600 s of frame time, then puts one mark into the development database. Identifier "a.b.c"
// on Android with version "1.2.0" gives "/test_log/a_b_c/aos/1_2_0.json". The same version writes
// the same value to the same path again.
engine::Routine App::Co_SendPlayTime() {
    double played = 0;
    while (played < 600.0) {
        co_await engine::NextFrame();
        played += engine::Time::deltaTime();
    }
    const std::string base = BuildSetting::DEV_DATABASE();
    // Without a configured database the mark is not sent.
    if (base.empty()) co_return;
    const std::string platform = engine::Application::platform() == "Android" ? "aos" : "ios";
    const std::string url = base + "/test_log/" + Underscored(engine::Application::identifier()) + "/" + platform +
                            "/" + Underscored(engine::Application::version()) + ".json";
    StartupState().playTimeMark = engine::WebRequest::Put(url, "1", "application/json");
}

// ---- Pause, resume, quit ----

void App::OnApplicationPause(bool pauseStatus) {
    if (singleton() != this) return;
    Info(std::string("[Halvern.App.OnApplicationPause] Begin. pauseStatus: ") + TrueFalse(pauseStatus));
    using Core::AnalyticsV2::SessionTimeTracker;
    if (pauseStatus) {
        // The tracker starts only after the consent wait, so a pause can come before it exists.
        if (SessionTimeTracker::IsInitialized()) SessionTimeTracker::Pause();
        _pausedTime = Core::LocalDateTime::Now();
    } else {
        if (SessionTimeTracker::IsInitialized()) SessionTimeTracker::Resume();
        // Measured in UTC, so a change of time zone while the app was away does not count as time.
        const auto away = [this] {
            return std::chrono::duration<double>(Core::LocalDateTime::Now().Utc() - _pausedTime.Utc()).count();
        };
        // Before start-up has finished nothing is sent, since InitFacebook activates the app
        // itself. Afterwards the time away decides: 3 s does nothing, 30 s activates the social
        // SDK again, and 120 s may also show an interstitial if pause ads are enabled.
        if (away() > 5.0 && IsInitialized()) {
            if (SocialSdk::IsInitialized()) SocialSdk::ActivateApp();
            if (Ads::AdManager::EnablePauseAd() && away() > 90.0) {
                // The prompt is reported before the ad is requested, under the same "paused"
                // label, so it counts whether or not an ad then shows.
                Core::AnalyticsV2::AnalyticsSender::AdsInterstitialEvent().Prompt("paused");
                Ads::AdManager::ShowInterstitialByCondition(nullptr, "paused");
            }
        }
    }
    Info("[Halvern.App.OnApplicationPause] End");
}

void App::OnApplicationQuit() {
    // Keeps a second app object from closing the session that belongs to the singleton.
    if (singleton() != this) return;
    using Core::AnalyticsV2::SessionTimeTracker;
    if (SessionTimeTracker::IsInitialized()) SessionTimeTracker::Quit();
}

}  // namespace Halvern

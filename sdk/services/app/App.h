#pragma once
// The SDK's app object: one instance on a scene object of the loading scene, kept for the whole
// run. It serves, at any time:
// - the single-instance rule (a second app object destroys its own scene object when it wakes);
// - the routine host for SDK code that is not a component (Coroutine and its kin). Before an app
//   object exists, or while it cannot run routines, these log an error and give an empty handle;
// - the app language, cached and kept in the preferences "ha_l" (the language number, default
//   English 10) and "ha_cl" (1 once the language was changed through SetLanguage);
// - the start-up flags and the remote-configuration change event;
// - the screen-resolution helpers and the call that keeps the object across scene loads.
//
// It is also the SDK's bootstrap (AppStart.cpp). Waking, it starts the consent procedure, loads the
// SDK user record, filters the log to errors outside development builds, sets 60 frames per second,
// claims the single instance and hooks the engine log (errors and exceptions go to the crash
// reporter's log and, in development builds, to the chat reporter); a second object unhooks again
// as it goes. Its start routine keeps the object across scene loads and brings the services up
// one step per frame: consent (given up after kConsentWaitSeconds of frame time outside the form,
// with one error: consent then counts as not given), session and device records, attribution,
// social SDK, static tables, analytics, ad manager, advertiser tracking (on only when consent was
// given or is not required), the A/B refresh (at most 5 s), the analytics backend's dependency
// check (at most 15 s), then the initialised flag. Pause and resume go to the session tracker; a
// resume after more than 5 s sends the social SDK's app activation again.
//
// Main loop only, except IsInitedFirebase, which is an atomic flag another thread may set.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/platform/Device.h"
#include "engine/services/AttributionService.h"
#include "sdk/services/records/LocalDateTime.h"

namespace Halvern {

class App : public engine::Behaviour {
    ENGINE_TYPE(App, engine::Behaviour, "Halvern.App")
public:
    static constexpr int DEFAULT_LAN = 10;  // English
    static constexpr const char* kLanguageKey = "ha_l";
    static constexpr const char* kChangedLanguageKey = "ha_cl";

    enum class ResolutionType { Native = 0, _720 = 1, _900 = 2, _1080 = 3 };

    static void Reflect(engine::TypeBuilder<App>&) {}

    // The live app object, or nullptr.
    static App* singleton();

    // The cached language; read from "ha_l" on first use (a number that is no language reads as
    // English). Not the device language.
    static engine::SystemLanguage Language();
    // A different value is cached, written to "ha_l" and marks the language changed; the current
    // value writes nothing.
    static void SetLanguage(engine::SystemLanguage value);
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool value);

    // An app object exists and its start-up has finished.
    static bool IsInitialized();
    static bool IsInitedFirebase();
    static void SetIsInitedFirebase(bool value);
    static bool IsWaitingUMPProc();
    static void SetIsWaitingUMPProc(bool value);

    static void AddOnChangedRemoteConfig(engine::Delegate<void()> handler);
    static void RemoveOnChangedRemoteConfig(const engine::Delegate<void()>& handler);
    // Raised by the A/B refresh when it changed remote-configuration values.
    static void RaiseOnChangedRemoteConfig();

    static engine::RoutineHandle Coroutine(engine::Routine routine);
    static void CancelCoroutine(const engine::RoutineHandle& routine);
    // Stops target's routine when there is one, then starts routine and keeps its handle in target
    // (an empty routine leaves target empty).
    static void SwapCoroutine(engine::RoutineHandle& target, engine::Routine routine);
    static void ReleaseCoroutine(engine::RoutineHandle& target);

    // Activates the app object's scene object and keeps it across scene loads.
    static void RegistDontDestroy();

    // The display is the project settings' screen; the size set is what Device reports afterwards.
    // The engine has no window modes, so "full screen" has no further effect.
    static void SetResolution(ResolutionType type);
    static void SetResolutionNactive();
    static void SetResolution(int resShort);

    // Clears the initialised flag, then becomes the singleton, or destroys its own scene object when
    // another app object is the singleton. True when this object is the singleton.
    bool ClaimSingleton();
    // The last step of start-up.
    void MarkInitialized() { _isInitialized = true; }

    // Consent wait of the start routine, in seconds of frame time while no consent form shows.
    static constexpr float kConsentWaitSeconds = 10.f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    // Errors and exceptions only: condition then stackTrace to the crash reporter's log; in
    // development builds to the chat reporter too.
    void LogMessageReceiver(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    void InitErrorSender();
    static void LoadAppOpenAd();

    static void InitSessionManager();
    static void InitAdjust();
    // The attribution SDK's notice: the acquisition channel is "<network> <campaign>", or "Unknown"
    // without a record. What it throws is logged and thrown on to the SDK.
    static void OnAdjustAttributionChanged(const engine::services::AttributionService::Attribution* attribution);
    static void InitFacebook();
    static engine::Routine Co_InitStatics();
    static void InitAudioManager();
    static void InitAnalytics();
    static engine::Routine Co_InitAdManager();
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static void UpdateRemoteConfigWithGameAnalytics();
    static engine::Routine Co_UpdateRemoteConfigWithByteBrew();
    static engine::Routine Co_InitMobileNotification();
    engine::Routine InitFirebase();
    engine::Routine Co_SendPlayTime();

    // The five integers of an attribution app secret ("(1, 2, 3, 4, 5)"), or none.
    static bool ParseAppSecret(const std::string& text, std::int64_t (&parts)[5]);

private:
    engine::Routine StartUp();
    void UnhookLog();
    static engine::Routine WaitForConsent();

    bool _isInitialized = false;
    bool _logHooked = false;
    Core::LocalDateTime _pausedTime;
    std::shared_ptr<std::atomic<bool>> _firebaseWaiting;
};

}  // namespace Halvern

ENGINE_ENUM_NAMES(Halvern::App::ResolutionType, {Halvern::App::ResolutionType::Native, "Native"},
                  {Halvern::App::ResolutionType::_720, "_720"}, {Halvern::App::ResolutionType::_900, "_900"},
                  {Halvern::App::ResolutionType::_1080, "_1080"})

/*
 * Holds the app-wide state behind the static calls of App: the current instance, the cached
 * language, the start-up flags and the remote-configuration event. The state lives outside the app
 * object, so flags, language and event handlers can be used before an instance exists. Routines
 * are different: they run on the instance, which the helpers look up through Host. ClaimSingleton
 * sets that instance, and the resolution helpers compute a screen from the project settings and
 * hand it to the device.
 */
#include "sdk/services/app/App.h"

#include <atomic>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/scene/ProjectSettings.h"

namespace Halvern {

namespace {

constexpr int kUnknownLanguage = static_cast<int>(engine::SystemLanguage::Unknown);

struct AppState {
    engine::Ref<App> singleton;
    int language = kUnknownLanguage;  // not read from the preferences yet
    engine::Event<> onChangedRemoteConfig;
    // Atomic because the backend's dependency check sets it from its own thread; the other fields
    // belong to the main loop.
    std::atomic<bool> isInitedFirebase{false};
    bool isWaitingUMPProc = false;
};

engine::Static<AppState> g_state;
AppState& TheState() { return g_state.Get(); }

// The routine host, or nullptr with the error line of the call that needed it.
App* Host(const char* func) {
    App* app = TheState().singleton.Get();
    if (!app)
        engine::Log::Error(std::string("[Halvern.App.") + func +
                           "] no app object exists yet: routines cannot run on it");
    return app;
}

}  // namespace

App* App::singleton() { return TheState().singleton.Get(); }

engine::SystemLanguage App::Language() {
    AppState& s = TheState();
    if (s.language == kUnknownLanguage) {
        const int stored = engine::Prefs::GetInt(kLanguageKey, DEFAULT_LAN);
        // A stored number outside the enum's range falls back to the default before the cast, so
        // damaged preferences cannot yield a value that is no language.
        s.language = stored >= 0 && stored <= kUnknownLanguage ? stored : DEFAULT_LAN;
    }
    return static_cast<engine::SystemLanguage>(s.language);
}

void App::SetLanguage(engine::SystemLanguage value) {
    // Compared with the language in use, so a value equal to the stored one writes nothing even
    // before the first read.
    if (Language() == value) return;
    TheState().language = static_cast<int>(value);
    engine::Prefs::SetInt(kLanguageKey, static_cast<int>(value));
    SetIsChangedLanguage(true);
}

// The mark lives in the preferences, not in the cache, so it outlasts a restart. It stays set
// until SetIsChangedLanguage(false) clears it.
bool App::IsChangedLanguage() { return engine::Prefs::GetInt(kChangedLanguageKey, 0) == 1; }
void App::SetIsChangedLanguage(bool value) { engine::Prefs::SetInt(kChangedLanguageKey, value ? 1 : 0); }

// Asks the singleton's own flag, so a second app object cannot affect the answer.
bool App::IsInitialized() {
    App* app = singleton();
    return app && app->_isInitialized;
}

bool App::IsInitedFirebase() { return TheState().isInitedFirebase.load(); }
void App::SetIsInitedFirebase(bool value) { TheState().isInitedFirebase.store(value); }
bool App::IsWaitingUMPProc() { return TheState().isWaitingUMPProc; }
void App::SetIsWaitingUMPProc(bool value) { TheState().isWaitingUMPProc = value; }

void App::AddOnChangedRemoteConfig(engine::Delegate<void()> handler) { TheState().onChangedRemoteConfig.Add(std::move(handler)); }
void App::RemoveOnChangedRemoteConfig(const engine::Delegate<void()>& handler) {
    TheState().onChangedRemoteConfig.Remove(handler);
}
void App::RaiseOnChangedRemoteConfig() {
    auto& e = TheState().onChangedRemoteConfig;
    if (!e.Empty()) e.Invoke();
}

engine::RoutineHandle App::Coroutine(engine::Routine routine) {
    App* app = Host("Coroutine");
    if (!app) return {};
    return app->StartRoutine(std::move(routine));
}

void App::CancelCoroutine(const engine::RoutineHandle& routine) {
    if (App* app = Host("CancelCoroutine")) app->StopRoutine(routine);
}

// Without an app object the new routine is not started and target still ends up empty, so the
// caller never keeps an old handle.
void App::SwapCoroutine(engine::RoutineHandle& target, engine::Routine routine) {
    App* app = Host("SwapCoroutine");
    if (app && !target.IsEmpty()) app->StopRoutine(target);
    target = app ? app->StartRoutine(std::move(routine)) : engine::RoutineHandle();
}

void App::ReleaseCoroutine(engine::RoutineHandle& target) {
    App* app = Host("ReleaseCoroutine");
    if (app && !target.IsEmpty()) app->StopRoutine(target);
    target = {};
}

void App::RegistDontDestroy() {
    App* app = singleton();
    if (!app) {
        engine::Log::Error("[Halvern.App.RegistDontDestroy] no app object exists yet");
        return;
    }
    app->object().SetActive(true);
    app->object().world().DontDestroyOnLoad(app->object());
}

void App::SetResolution(ResolutionType type) {
    switch (type) {
        case ResolutionType::Native: SetResolutionNactive(); return;
        case ResolutionType::_900: SetResolution(900); return;
        case ResolutionType::_1080: SetResolution(1080); return;
        // Covers _720 and also a number that is no member of the enum.
        default: SetResolution(720); return;
    }
}

void App::SetResolutionNactive() { engine::Device::SetScreen(engine::ProjectSettings::Get().screen); }

void App::SetResolution(int resShort) {
    // Computed from the project settings, not from the size set last, so repeated calls do not
    // shrink the screen step by step.
    const engine::ScreenSettings display = engine::ProjectSettings::Get().screen;
    const int w = display.width;
    const int h = display.height;
    if (w <= 0 || h <= 0) {
        SetResolutionNactive();
        return;
    }
    // Height over width. The short side becomes resShort and the long side keeps the ratio: for
    // 720, a 1000 x 2000 display (d = 2) becomes 720 x 1440, and 2000 x 1000 (d = 0.5) becomes
    // 1440 x 720.
    const double d = static_cast<double>(h) / static_cast<double>(w);
    int width = 0, height = 0;
    if (d < 1) {
        // The screen is never scaled up: a short side of 1000 with resShort 1080 keeps the native
        // size.
        if (h < resShort) return SetResolutionNactive();
        width = static_cast<int>(resShort / d);
        height = resShort;
    } else {
        if (w < resShort) return SetResolutionNactive();
        width = resShort;
        height = static_cast<int>(d * resShort);
    }
    engine::ScreenSettings screen = display;
    // Taken from the truncated sizes, so the safe area fits the screen really set. With 2000
    // reduced to 1440, an inset of 100 becomes 72.
    const float sx = static_cast<float>(width) / static_cast<float>(w);
    const float sy = static_cast<float>(height) / static_cast<float>(h);
    screen.width = width;
    screen.height = height;
    screen.safeArea = {display.safeArea.x * sx, display.safeArea.y * sy, display.safeArea.width * sx,
                       display.safeArea.height * sy};
    engine::Device::SetScreen(screen);
}

// The flag is cleared on this object even when it loses the claim. A repeated call by the
// singleton returns true but also clears the flag, so it must not follow MarkInitialized.
bool App::ClaimSingleton() {
    _isInitialized = false;
    AppState& s = TheState();
    App* current = s.singleton.Get();
    if (!current) {
        s.singleton = this;
        return true;
    }
    if (current == this) return true;
    engine::Destroy(object());
    return false;
}


}  // namespace Halvern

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
// Main loop only, except IsInitedFirebase, which is an atomic flag another thread may set.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/EnumName.h"
#include "engine/platform/Device.h"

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

    void Awake() override;

private:
    bool _isInitialized = false;
};

}  // namespace Halvern

ENGINE_ENUM_NAMES(Halvern::App::ResolutionType, {Halvern::App::ResolutionType::Native, "Native"},
                  {Halvern::App::ResolutionType::_720, "_720"}, {Halvern::App::ResolutionType::_900, "_900"},
                  {Halvern::App::ResolutionType::_1080, "_1080"})

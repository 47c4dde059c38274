/*
 * Runs scene changes as coroutines behind a screen slide, one at a time. ChangeLevel and ToggleMap
 * start a transition on this object; it checks Refuse, takes the busy flag through BusyGuard,
 * slides in and awaits WaitForSlideIn, whose result decides whether any scene work is done. Both
 * transitions end in SlideOut, which is also reached after a timeout or a failed load.
 */
#include "game/managers/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/ui/UniversalCanvas.h"

namespace hospital {

namespace {
struct State {
    engine::Ref<SceneLoader> instance;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

// Clears the busy flag however the routine ends (finished, stopped or its host destroyed).
struct BusyGuard {
    explicit BusyGuard(bool& flag) : flag(flag) { flag = true; }
    ~BusyGuard() { flag = false; }
    bool& flag;
};
}  // namespace

void SceneLoader::Reflect(engine::TypeBuilder<SceneLoader>& t) { t.Method("ChangeLevel", &SceneLoader::ChangeLevel); }

SceneLoader* SceneLoader::Instance() { return TheState().instance.Get(); }

void SceneLoader::Awake() {
    auto& slot = TheState().instance;
    if (slot && slot.Get() != this) {
        object().world().Destroy(object());
        return;
    }
    slot.Reset(this);
    object().world().DontDestroyOnLoad(object());
}

void SceneLoader::ChangeLevel(int levelToLoad) { StartRoutine(LevelTransition(levelToLoad)); }

void SceneLoader::ToggleMap(int isOpen, engine::Delegate<void()> callback) {
    // The callback is moved into the coroutine's own frame, so it outlives this call and stays
    // valid across the awaits.
    StartRoutine(MapTransition(isOpen, std::move(callback)));
}

bool SceneLoader::Refuse(const char* what) {
    if (!_busy) return false;
    engine::Log::Warning(std::string("SceneLoader: a transition is running; refused the ") + what);
    return true;
}

void SceneLoader::SlideIn() {
    if (auto* canvas = UniversalCanvas::Instance()) canvas->DoTransition();
    else engine::Log::Warning("SceneLoader: no transition canvas; changing scenes without the slide");
}

void SceneLoader::SlideOut() {
    if (auto* canvas = UniversalCanvas::Instance()) canvas->DoTransitionOut();
}

engine::Routine SceneLoader::WaitForSlideIn(bool& covered) {
    float waited = 0.f;
    for (;;) {
        auto* canvas = UniversalCanvas::Instance();
        // Tested before the timeout, so a slide that finishes on the last frame still counts. A
        // missing canvas counts as covered too, since there is nothing to wait for; looking it up
        // on each pass means that a canvas lost during the wait ends it.
        if (!canvas || canvas->SlideInFinished) {
            covered = true;
            co_return;
        }
        // With frames of 0.5 s, waited reaches 3.0 after six frames and the seventh pass gives up.
        if (waited >= kSlideInTimeout) {
            engine::Log::Error("SceneLoader: the slide-in did not finish within " + std::to_string(static_cast<int>(kSlideInTimeout)) +
                               " s; sliding out without changing scenes");
            covered = false;
            co_return;
        }
        co_await engine::NextFrame();
        waited += engine::Time::unscaledDeltaTime();
    }
}

engine::Routine SceneLoader::LevelTransition(int levelToLoad) {
    // Must come before the guard. The guard sets the flag, so a later check would refuse every
    // transition, and a refused routine holding a guard would clear the flag of the one still
    // running.
    if (Refuse("level transition")) co_return;
    BusyGuard guard(_busy);
    SlideIn();
    bool covered = false;
    co_await WaitForSlideIn(covered);
    if (covered) {
        auto op = engine::SceneManager::LoadSceneAsync(levelToLoad, engine::LoadSceneMode::Single);
        while (!op->isDone()) co_await engine::NextFrame();
        if (!op->scene())
            engine::Log::Error("SceneLoader: build index " + std::to_string(levelToLoad) + " did not load; sliding out");
    }
    SlideOut();
}

engine::Routine SceneLoader::MapTransition(int isOpen, engine::Delegate<void()> callback) {
    if (Refuse("map transition")) co_return;
    BusyGuard guard(_busy);
    SlideIn();
    bool covered = false;
    co_await WaitForSlideIn(covered);
    if (covered) {
        bool ok = true;
        if (isOpen == 1) {
            auto op = engine::SceneManager::LoadSceneAsync(kMapScene, engine::LoadSceneMode::Additive);
            while (!op->isDone()) co_await engine::NextFrame();
            ok = op->scene() != nullptr;
        } else {
            // Read before unloading, because afterwards the scene is absent either way: closing a
            // map that was not open would otherwise pass as success and run the callback.
            const bool wasLoaded = engine::SceneManager::GetSceneByName(kMapScene) != nullptr;
            auto op = engine::SceneManager::UnloadSceneAsync(kMapScene);
            while (!op->isDone()) co_await engine::NextFrame();
            ok = wasLoaded && !engine::SceneManager::GetSceneByName(kMapScene);
        }
        if (!ok) engine::Log::Error(std::string("SceneLoader: \"") + kMapScene + "\" did not " + (isOpen == 1 ? "load" : "unload") + "; sliding out");
        else if (callback) callback();
    }
    SlideOut();
}

}  // namespace hospital

/*
 * Remembers the scene loaded last and replaces it on request: LoadScene and LoadNewScene wait for
 * its unload, then add the new scene, make it active and remember it. Each wait checks its
 * operation once per frame.
 */
#include "corelib/scene/SceneController.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace Vellmark::Utils {

// Looks the handle up among the loaded scenes on every call, so no scene pointer is kept between
// frames. Handle 0 stands for no scene.
engine::Scene* SceneController::SceneRef::Get() const {
    if (handle == 0) return nullptr;
    for (engine::Scene* s : engine::World::Get().LoadedScenes())
        if (s->handle() == handle) return s;
    return nullptr;
}

bool SceneController::SceneRef::IsValid() const { return Get() != nullptr; }

// Starting with the base scene as the last one makes the first load unload nothing. The copy
// relies on m_NeverUnloadScene being declared before m_LastScene.
SceneController::SceneController(engine::Scene& baseScene) : m_NeverUnloadScene(RefOf(baseScene)), m_LastScene(m_NeverUnloadScene) {}

engine::Routine SceneController::LoadScene(std::string scene) {
    if (scene.empty()) throw std::invalid_argument("scene is invalid!");
    co_await UnloadLastScene();
    co_await LoadSceneAdditive(scene);
}

engine::Routine SceneController::LoadNewScene(std::string scene) {
    if (scene.empty()) throw std::invalid_argument("scene is invalid!");
    co_await UnloadLastScene();
    LoadNewSceneAdditive(scene);
}

engine::Routine SceneController::LoadSceneAdditive(std::string scenePath) {
    const auto op = engine::SceneManager::LoadSceneAsync(scenePath, engine::LoadSceneMode::Additive);
    if (!op) co_return;
    while (!op->isDone()) co_await engine::NextFrame();
    engine::Scene* loaded = engine::SceneManager::GetSceneByName(scenePath);
    // The argument may be a path rather than a name, so a failed name lookup is followed by a
    // search by path. If both fail, the remembered scene stays as it was.
    if (!loaded) {
        for (engine::Scene* s : engine::World::Get().LoadedScenes())
            if (s->path() == scenePath) loaded = s;
    }
    if (!loaded) co_return;
    m_LastScene = RefOf(*loaded);
    engine::SceneManager::SetActiveScene(*loaded);
}

void SceneController::LoadNewSceneAdditive(const std::string& sceneName) {
    engine::World& world = engine::World::Get();
    engine::Scene& scene = world.CreateScene(sceneName);
    world.MakeLive(scene);
    world.SetActiveScene(scene);
    m_LastScene = RefOf(scene);
}

engine::Routine SceneController::UnloadLastScene(std::function<void()> onUnloadComplete) {
    if (m_LastScene.handle == m_NeverUnloadScene.handle) co_return;
    co_await UnloadScene(m_LastScene);
    // Also runs when the last scene had already gone, since UnloadScene then simply ends early.
    if (onUnloadComplete) onUnloadComplete();
}

// The reference is taken by value, so the routine keeps its own copy if m_LastScene changes while
// it waits.
engine::Routine SceneController::UnloadScene(SceneRef scene) {
    engine::Scene* target = scene.Get();
    if (!target) co_return;
    const auto op = engine::SceneManager::UnloadSceneAsync(*target);
    if (!op) co_return;
    while (!op->isDone()) co_await engine::NextFrame();
}

}  // namespace Vellmark::Utils

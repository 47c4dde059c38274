#pragma once
// Scenes by build index or name (the build list of the project settings), single or additive,
// at once or over frames, plus unloading and the active scene. Acts on the current world: on
// first use (and again when the current world changes) it applies the project settings to the
// world and adds its end-of-frame step there.
//
// - LoadScene takes effect at the end of the current frame.
// - LoadSceneAsync reads the file at the end of a later frame than the request (progress 0.9),
//   and activates it at the end of a frame after that once activation is allowed (progress 1).
// - Single mode unloads every loaded scene (their objects get OnDisable and OnDestroy) except the
//   objects kept across loads, then wakes the new scene (execution order, then scene order) and
//   makes it active. A scene file that cannot be used logs one error and unloads nothing.
// - sceneLoaded fires after the new scene's Awake and OnEnable, before its Start.
#include <memory>
#include <string_view>

#include "engine/core/EnumName.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class World;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
public:
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Done at the end of the current frame. The last loaded scene cannot be unloaded (logged; the
    // operation is done at once and nothing changes).
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    // Start-up: loads the first scene at once, before any frame has run (single mode). False when
    // the scene cannot be loaded (logged).
    static bool LoadFirstScene(int buildIndex);

    static Scene* GetActiveScene();
    // False when the scene is not loaded.
    static bool SetActiveScene(Scene& scene);
    // Loaded scenes only; nullptr when none matches.
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene* GetSceneAt(int index);
    static int sceneCount();
    static int sceneCountInBuildSettings();

    static Event<Scene*, LoadSceneMode>& sceneLoaded();
    static Event<Scene*>& sceneUnloaded();
    // (previous active scene, new active scene)
    static Event<Scene*, Scene*>& activeSceneChanged();

private:
    static World* Bind();
    static void RunEndOfFrame(unsigned long long token);
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::LoadSceneMode, {engine::LoadSceneMode::Single, "Single"},
                  {engine::LoadSceneMode::Additive, "Additive"})

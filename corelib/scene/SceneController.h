#pragma once
// Swaps content scenes additively beside a base scene that stays loaded: loading a scene first
// unloads the one loaded last (never the base scene), then loads the new one beside the base and
// makes it active. A plain object; its operations are routines for the owner's routine host.
// Scenes are held by handle, so one that has gone reads as invalid rather than dangling.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace Vellmark::Utils {

class SceneController {
public:
    // A scene as the controller remembers it.
    struct SceneRef {
        int handle = 0;
        std::string name;
        bool IsValid() const;
        engine::Scene* Get() const;
    };

    explicit SceneController(engine::Scene& baseScene);

    // An empty name ends the routine with std::invalid_argument ("scene is invalid!") before
    // anything is unloaded.
    engine::Routine LoadScene(std::string scene);
    engine::Routine LoadNewScene(std::string scene);
    engine::Routine LoadSceneAdditive(std::string scenePath);
    void LoadNewSceneAdditive(const std::string& sceneName);
    // Nothing (and no callback) while the last scene is the base scene.
    engine::Routine UnloadLastScene(std::function<void()> onUnloadComplete = {});
    // Nothing when that scene is no longer loaded.
    engine::Routine UnloadScene(SceneRef scene);

    const SceneRef& lastScene() const { return m_LastScene; }
    const SceneRef& baseScene() const { return m_NeverUnloadScene; }

private:
    static SceneRef RefOf(const engine::Scene& s) { return {s.handle(), s.name()}; }

    SceneRef m_NeverUnloadScene;
    SceneRef m_LastScene;
};

}  // namespace Vellmark::Utils

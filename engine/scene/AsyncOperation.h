#pragma once
// A scene load or unload that completes over frames. A routine can wait for it (co_await op).
//
// progress(): 0 until the file has been read, 0.9 once read and waiting for activation,
// 1 when done. A load whose file cannot be used (not in the build list, unreadable, not a
// scene) is done at once with no scene and changes nothing; the error is logged.
#include <memory>

#include "engine/core/Event.h"

namespace engine {

class Scene;

class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    // Loads only: while false, a read scene waits at 0.9 and is not activated.
    bool allowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    // The loaded scene once done (nullptr for unloads and failed loads).
    Scene* scene() const { return _scene; }

    // Runs once, when the operation is done.
    Event<AsyncOperation*> completed;

private:
    friend class SceneManager;
    void Finish(Scene* scene);

    float _progress = 0.f;
    bool _done = false;
    bool _allowActivation = true;
    Scene* _scene = nullptr;
};

}  // namespace engine

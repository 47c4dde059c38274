/*
 * Completes an operation once: the state is set before `completed` fires, so listeners see it
 * done, and later calls do nothing.
 */
#include "engine/scene/AsyncOperation.h"

namespace engine {

void AsyncOperation::Finish(Scene* scene) {
    if (_done) return;
    _scene = scene;
    _progress = 1.f;
    _done = true;
    completed.Invoke(this);
}

}  // namespace engine

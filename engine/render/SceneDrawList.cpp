/*
 * Clear empties the four lists and drops the camera flag; matrices, light and clearColor keep
 * their last values.
 */
#include "engine/render/SceneDrawList.h"

namespace engine {

void SceneDrawList::Clear() {
    hasCamera = false;
    opaque.clear();
    shadows.clear();
    transparent.clear();
    particles.clear();
}

}  // namespace engine

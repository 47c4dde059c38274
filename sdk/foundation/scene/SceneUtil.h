#pragma once
// Loads a scene "completely": every live scene object is torn down, also those kept across scene
// loads, except the SDK's app object (with its children, which are active again afterwards) and
// the update service's runner, whose jobs keep running (a runner that is gone is made again).
// The load itself is the scene manager's single-mode load, due at the end of the frame.
// Inactive objects are not found and so not moved: an inactive root kept across loads survives.
#include <string_view>

namespace Halvern::Util {

class SceneUtil {
public:
    static void LoadSceneCompletely(std::string_view name);
    static void LoadSceneCompletely(int idx);
    // Deactivates every active object and moves the roots among them into the active scene.
    static void CancelDontDestroyObject();

    SceneUtil() = delete;
};

}  // namespace Halvern::Util

#pragma once
// Taps a UI object for scripts and tests: a press and a release at the centre of its rect, at
// once (within the call, not over frames), through the current event system, so it reaches
// exactly what a finger there would: pointer down, up and click handlers of the topmost raycast
// target. Canvases are laid out first. It refuses, with a reason in `error` and without pressing
// anything, when the path names no active object, the object is not a UI element on an enabled
// screen-space canvas, there is no event system, or the topmost target at that point is not the
// object or one of its children (something covers it, or it takes no hits).
// `objectPath` is "/Root/Child/Leaf" or "Root/Child/Leaf" (also a bare name, as World::Find takes it).
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace engine::ui {

bool Tap(World& world, std::string_view objectPath, std::string& error);

}  // namespace engine::ui

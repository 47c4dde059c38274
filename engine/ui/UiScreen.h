#pragma once
// The screen the UI lays out on, as Device reports it: its size in pixels and its safe area
// (headless the project settings' configured size; the window sets its own).
#include <glm/glm.hpp>

#include "engine/core/Rect.h"

namespace engine::ui {

class UiScreen {
public:
    static glm::vec2 size();
    static int width();
    static int height();
    // In pixels, origin at the bottom left.
    static Rect safeArea();
    // A safe area of zero size means the whole screen.
    static void Set(int width, int height, Rect safeArea = {});
};

}  // namespace engine::ui

#pragma once
// One finger on the screen, as Input reports it for a frame.
#include <glm/glm.hpp>

#include "engine/input/InputTypes.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.f};       // screen pixels, origin at the bottom left
    glm::vec2 deltaPosition{0.f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine

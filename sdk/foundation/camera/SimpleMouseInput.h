#pragma once
// Turns the primary mouse button into press, drag and release callbacks; its owner polls it once
// per frame. While pressed, every poll reports a move (also when nothing moved) until the button
// is up, which reports the release with the position read at that poll. Positions are in screen
// pixels (z 0).
#include <functional>

#include <glm/glm.hpp>

namespace Halvern {

class SimpleMouseInput {
public:
    using Callback = std::function<void(const glm::vec3&)>;

    void Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp);
    void Poll();
    // Idle again without a callback; the next poll waits for a new press.
    void ReleaseMouse() { IsPressed = false; }

    glm::vec3 MoveDistance() const { return LastMousePosition - FirstDownPosition; }

    glm::vec3 FirstDownPosition{0.f};
    glm::vec3 LastMousePosition{0.f};
    glm::vec3 Delta{0.f};
    bool IsPressed = false;

private:
    Callback _onMouseDown, _onMouseMove, _onMouseUp;
};

}  // namespace Halvern

/*
 * Follows one press of mouse button 0 from poll to poll, updating the public positions before it
 * calls back, so a callback can read Delta and MoveDistance for the same poll.
 */
#include "sdk/foundation/camera/SimpleMouseInput.h"

#include "engine/input/Input.h"

namespace Halvern {

namespace {
glm::vec3 Pointer() {
    const glm::vec2 p = engine::Input::mousePosition();
    return {p.x, p.y, 0.f};
}
}  // namespace

void SimpleMouseInput::Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp) {
    _onMouseDown = std::move(onMouseDown);
    _onMouseMove = std::move(onMouseMove);
    _onMouseUp = std::move(onMouseUp);
    IsPressed = false;
}

void SimpleMouseInput::Poll() {
    if (IsPressed) {
        const glm::vec3 old = LastMousePosition;
        LastMousePosition = Pointer();
        Delta = LastMousePosition - old;
        if (engine::Input::GetMouseButton(0)) {
            if (_onMouseMove) _onMouseMove(LastMousePosition);
        } else {
            // Cleared before the callback, which therefore already sees the idle state.
            IsPressed = false;
            if (_onMouseUp) _onMouseUp(LastMousePosition);
        }
    } else if (engine::Input::GetMouseButtonDown(0)) {
        IsPressed = true;
        // Both positions start equal, so MoveDistance is zero on the press; the first move comes
        // with a later poll.
        FirstDownPosition = LastMousePosition = Pointer();
        Delta = glm::vec3(0.f);
        if (_onMouseDown) _onMouseDown(LastMousePosition);
    }
}

}  // namespace Halvern

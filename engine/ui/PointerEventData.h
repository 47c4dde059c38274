#pragma once
// What a pointer handler is told: where the pointer is and was pressed, how it moved, and which
// objects took its press and its drag. Object references read as none once the objects are gone.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace engine::ui {

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, a finger id for touches, kScriptPointer for taps
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0.f};       // screen pixels
    glm::vec2 delta{0.f};          // since the previous event of this pointer
    glm::vec2 pressPosition{0.f};
    glm::vec2 scrollDelta{0.f};
    Ref<Object> pointerCurrentRaycast;  // the object under the pointer
    Ref<Object> pointerPressRaycast;    // the object under it when it was pressed
    Ref<Object> pointerPress;           // the object that took the press (or would take the click)
    Ref<Object> rawPointerPress;
    Ref<Object> pointerDrag;            // the object that takes the drag
    bool eligibleForClick = false;
    bool dragging = false;
    bool used = false;
    int clickCount = 0;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta != glm::vec2(0.f); }

    static constexpr int kScriptPointer = -100;
};

}  // namespace engine::ui

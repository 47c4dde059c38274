#pragma once
// Conversions between screen points and UI rects. For screen-space canvases world space is
// screen pixels, so no camera is needed; a rect seen edge-on (no inverse) gives false.
#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

class RectTransformUtility {
public:
    // The screen point in the rect's local space (its pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, glm::vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);
    // Where a UI element's world point is on the screen.
    static glm::vec2 WorldToScreenPoint(const glm::vec3& worldPoint) { return {worldPoint.x, worldPoint.y}; }
};

}  // namespace engine::ui

/*
 * Maps a screen point into a rect's local plane through the inverse of its world matrix, and
 * builds the containment test on that conversion.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine::ui {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              glm::vec2& localPoint) {
    glm::mat4 m = rect.localToWorldMatrix();
    // The factor by which the rect's area is scaled on screen: scale (2, 3) gives 6, a zero x or y
    // scale gives 0.
    float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (std::fabs(det) < 1e-12f) {
        localPoint = glm::vec2(0.f);
        return false;
    }
    glm::vec4 p = glm::inverse(m) * glm::vec4(screenPoint, 0.f, 1.f);
    localPoint = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

}  // namespace engine::ui

/*
 * Tints a graphic's vertices with a blend of two colours along a rotated axis. The setters store
 * their values and mark the vertices dirty. ModifyMesh turns the angle into a direction, uses the
 * matrix to get each vertex's place along the gradient, and multiplies the blend into its colour.
 */
#include "sdk/foundation/ui/effects/UIGradient.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Halvern::UI::Util {

UIGradient::Matrix2x3::Matrix2x3(const engine::Rect& rect, float cos, float sin) {
    const float ax = rect.x / rect.width + 0.5f, ay = rect.y / rect.height + 0.5f;
    m00 = cos / rect.width;
    m01 = sin / rect.height;
    m02 = -(ax * cos - ay * sin - 0.5f);
    m10 = sin / rect.width;
    m11 = cos / rect.height;
    m12 = -(ax * sin + ay * cos - 0.5f);
}

void UIGradient::SetAngle(float a) {
    // The remainder keeps its sign: 450 becomes 90 and -450 becomes -90.
    angle = std::fmod(a, 360.f);
    Dirty();
}

void UIGradient::SetPivot(float p) {
    // At angle 0 the ends of this range give a single colour: 1 is all color1, -1 all color2.
    pivot = std::clamp(p, -1.f, 1.f);
    Dirty();
}

void UIGradient::Set(engine::Color c1, engine::Color c2) {
    color1 = c1;
    color2 = c2;
    Dirty();
}

void UIGradient::Set(engine::Color c1, engine::Color c2, float a) {
    color1 = c1;
    color2 = c2;
    angle = std::fmod(a, 360.f);
    Dirty();
}

void UIGradient::Dirty() {
    if (engine::ui::Graphic* g = graphic()) g->SetVerticesDirty();
}

void UIGradient::ModifyMesh(engine::ui::UiMesh& mesh) {
    if (!IsActive()) return;
    engine::ui::Graphic* g = graphic();
    const float rad = angle * 3.14159265358979f / 180.f;
    glm::vec2 dir(std::cos(rad), std::sin(rad));
    const bool isText = dynamic_cast<engine::ui::Text*>(g) != nullptr;
    engine::Rect rect = RectNormal;
    if (!isText) {
        rect = g ? g->rectTransform().rect() : RectNormal;
        // An empty rect has no direction to run along: every vertex takes the near colour.
        if (rect.width <= 0.f || rect.height <= 0.f) {
            rect = RectNormal;
            dir = glm::vec2(0.f);
        } else {
            // Corrects the direction for the rect's proportions, then makes it unit length: 45
            // degrees in a 200 by 100 rect becomes about (0.45, 0.89).
            dir = glm::vec2(dir.x * rect.height / rect.width, dir.y);
            const float len = glm::length(dir);
            dir = len <= 0.00001f ? glm::vec2(0.f) : dir / len;
        }
    }
    const Matrix2x3 m(rect, dir.x, dir.y);
    auto& verts = mesh.vertices();
    for (std::size_t i = 0; i < verts.size(); ++i) {
        engine::ui::UiVertex& v = verts[i];
        // Text takes its position from the vertex's place in its group of four, so the gradient
        // starts afresh with each group.
        const glm::vec2 p = isText ? VerticePositions[i % 4] : v.position;
        const float t = std::clamp((m * p).y + pivot, 0.f, 1.f);
        const engine::Color blend{color2.r + (color1.r - color2.r) * t, color2.g + (color1.g - color2.g) * t,
                                  color2.b + (color1.b - color2.b) * t, color2.a + (color1.a - color2.a) * t};
        v.color = {v.color.r * blend.r, v.color.g * blend.g, v.color.b * blend.b, v.color.a * blend.a};
    }
}

}  // namespace Halvern::UI::Util

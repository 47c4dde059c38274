#pragma once
// A two-colour gradient over a graphic's mesh: color2 at the near end, color1 at the far end,
// along `angle` (degrees; 0 runs from bottom to top), shifted along its direction by `pivot`
// (-1..1). Each vertex colour is multiplied by the blend. On a text label every glyph gets the
// whole gradient from its bottom to its top.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/MeshModifier.h"

namespace Halvern::UI::Util {

class UIGradient : public engine::ui::MeshModifier {
    ENGINE_TYPE(UIGradient, engine::ui::MeshModifier, "Halvern.UI.Util.UIGradient")
public:
    struct Matrix2x3 {
        float m00 = 0.f, m01 = 0.f, m02 = 0.f, m10 = 0.f, m11 = 0.f, m12 = 0.f;
        Matrix2x3(const engine::Rect& rect, float cos, float sin);
        glm::vec2 operator*(glm::vec2 p) const { return {m00 * p.x - m01 * p.y + m02, m10 * p.x + m11 * p.y + m12}; }
    };

    static inline const std::array<glm::vec2, 4> VerticePositions = {glm::vec2{0.f, 1.f}, glm::vec2{1.f, 1.f},
                                                                     glm::vec2{1.f, 0.f}, glm::vec2{0.f, 0.f}};
    static inline const engine::Rect RectNormal{0.f, 0.f, 1.f, 1.f};

    static void Reflect(engine::TypeBuilder<UIGradient>& t) {
        t.Field("color1", &UIGradient::color1)
            .Field("color2", &UIGradient::color2)
            .Field("angle", &UIGradient::angle)
            .Field("pivot", &UIGradient::pivot);
    }

    engine::Color Color1() const { return color1; }
    void SetColor1(engine::Color c) { color1 = c; Dirty(); }
    engine::Color Color2() const { return color2; }
    void SetColor2(engine::Color c) { color2 = c; Dirty(); }
    float Angle() const { return angle; }
    // Kept modulo 360 with the given sign.
    void SetAngle(float a);
    float Pivot() const { return pivot; }
    // Clamped to -1..1.
    void SetPivot(float p);
    void Set(float a) { SetAngle(a); }
    void Set(engine::Color c1, engine::Color c2);
    void Set(engine::Color c1, engine::Color c2, float a);
    void Dirty();

    void ModifyMesh(engine::ui::UiMesh& mesh) override;

    engine::Color color1 = engine::Color::White();
    engine::Color color2 = engine::Color::White();
    float angle = 0.f;  // [Units: degrees]
    float pivot = 0.f;  // [Limit: -1..1]
};

}  // namespace Halvern::UI::Util

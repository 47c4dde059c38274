#pragma once
// Mirrors a graphic's mesh about its rect's centre, horizontally and/or vertically; `isLay`
// first turns the picture a quarter turn, stretched back to the rect's proportions. A single
// mirror also reverses the triangle list so the mirrored triangles keep facing the viewer.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/MeshModifier.h"

namespace Halvern::UI::Util {

class SpriteFlip : public engine::ui::MeshModifier {
    ENGINE_TYPE(SpriteFlip, engine::ui::MeshModifier, "Halvern.UI.Util.SpriteFlip")
public:
    static inline const glm::vec2 Center{0.5f, 0.5f};
    static inline const glm::quat RotZ90 = glm::angleAxis(1.5707964f, glm::vec3(0.f, 0.f, 1.f));

    static void Reflect(engine::TypeBuilder<SpriteFlip>& t) {
        t.Field("isLay", &SpriteFlip::isLay).Field("horizontal", &SpriteFlip::horizontal).Field("vertical", &SpriteFlip::vertical);
    }

    bool IsLay() const { return isLay; }
    void SetIsLay(bool on);
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool on);
    bool Vertical() const { return vertical; }
    void SetVertical(bool on);
    void Set(bool h, bool v);
    void Set(bool h, bool v, bool lay);
    void Dirty();

    void ModifyMesh(engine::ui::UiMesh& mesh) override;

    bool isLay = false;
    bool horizontal = false;
    bool vertical = false;
};

}  // namespace Halvern::UI::Util

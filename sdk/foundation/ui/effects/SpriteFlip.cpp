/*
 * Setters store the flags and mark the graphic's vertices dirty, and ModifyMesh then applies the
 * flags to the vertices, the quarter turn before the mirrors.
 */
#include "sdk/foundation/ui/effects/SpriteFlip.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace Halvern::UI::Util {

void SpriteFlip::SetIsLay(bool on) {
    if (isLay == on) return;
    isLay = on;
    Dirty();
}

void SpriteFlip::SetHorizontal(bool on) {
    if (horizontal == on) return;
    horizontal = on;
    Dirty();
}

void SpriteFlip::SetVertical(bool on) {
    if (vertical == on) return;
    vertical = on;
    Dirty();
}

void SpriteFlip::Set(bool h, bool v) {
    horizontal = h;
    vertical = v;
    Dirty();
}

void SpriteFlip::Set(bool h, bool v, bool lay) {
    horizontal = h;
    vertical = v;
    isLay = lay;
    Dirty();
}

void SpriteFlip::Dirty() {
    if (engine::ui::Graphic* g = graphic()) g->SetVerticesDirty();
}

void SpriteFlip::ModifyMesh(engine::ui::UiMesh& mesh) {
    if (!IsActive() || (!isLay && !horizontal && !vertical)) return;
    engine::ui::Graphic* g = graphic();
    if (!g) return;
    const engine::ui::RectTransform& rt = g->rectTransform();
    const glm::vec2 size = rt.size(), pivot = rt.pivot();
    const float w = size.x, h = size.y;
    // Vertex positions are relative to the pivot, so a width of 100 with pivot 0 puts the centre
    // at 50.
    const float cx = w * (0.5f - pivot.x), cy = h * (0.5f - pivot.y);
    for (engine::ui::UiVertex& v : mesh.vertices()) {
        glm::vec2 p = v.position;
        if (isLay && w > 0.f && h > 0.f) {
            const glm::vec3 r = RotZ90 * glm::vec3(p.x - cx, p.y - cy, 0.f);
            // The turn swaps the extents and the ratios swap them back: in a centred 200 by 100
            // rect, corner (100, 50) turns to (-50, 100) and becomes (-100, 50).
            p = {cx + r.x * w / h, cy + r.y * h / w};
        }
        if (horizontal) p.x = 2.f * cx - p.x;
        if (vertical) p.y = 2.f * cy - p.y;
        v.position = p;
    }
    // Two mirrors together equal a half turn, which keeps the winding, so the list stays as it is.
    if (horizontal != vertical) std::reverse(mesh.indices().begin(), mesh.indices().end());
}

}  // namespace Halvern::UI::Util

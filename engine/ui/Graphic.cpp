/*
 * Builds the default mesh of a drawn element and lets the modifiers on its object rewrite it.
 * BuildMesh is the entry point, and derived graphics replace only PopulateMesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshModifier.h"

namespace engine::ui {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::_color).Field("raycastTarget", &Graphic::_raycastTarget).Field("material", &Graphic::_material);
}

// Tests each canvas's own enabled flag, so a disabled canvas is skipped and the search goes on,
// first on the same object and then on its parents.
Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto* c : t->object().GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
    const Rect r = rectTransform().rect();
    const UiVertex q[4] = {{{r.xMin(), r.yMin()}, {0.f, 0.f}, _color},
                           {{r.xMin(), r.yMax()}, {0.f, 1.f}, _color},
                           {{r.xMax(), r.yMax()}, {1.f, 1.f}, _color},
                           {{r.xMax(), r.yMin()}, {1.f, 0.f}, _color}};
    mesh.AddQuad(q);
}

void Graphic::ModifyMesh(UiMesh& mesh) const {
    for (MeshModifier* m : GetComponents<MeshModifier>())
        if (m->IsActive()) m->ModifyMesh(mesh);
}

void Graphic::BuildMesh(UiMesh& mesh) const {
    // Clearing first lets a caller reuse one mesh; modifiers come last because they work on
    // finished geometry.
    mesh.Clear();
    PopulateMesh(mesh);
    ModifyMesh(mesh);
}

bool Graphic::HasMeshModifiers() const {
    // Asked for every drawn element each frame: walk the components without a list.
    for (const auto& c : object().components())
        if (auto* m = dynamic_cast<const MeshModifier*>(c.get()); m && !m->IsDestroying() && m->IsActive()) return true;
    return false;
}

}  // namespace engine::ui

/*
 * Has the graphic rebuilt when an effect goes on or off, and does nothing on an object without
 * one.
 */
#include "engine/ui/MeshModifier.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

Graphic* MeshModifier::graphic() const { return GetComponent<Graphic>(); }

void MeshModifier::OnEnable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void MeshModifier::OnDisable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine::ui

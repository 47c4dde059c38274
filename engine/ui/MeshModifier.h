#pragma once
// Base of the mesh effects: put beside a graphic, it rewrites the graphic's mesh after the
// graphic has built it and before it is drawn. Effects run in the order of the object's
// components; a disabled effect (or one on an inactive object) leaves the mesh alone.
// Enabling or disabling one marks the graphic's vertices for rebuilding.
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

class Graphic;

class MeshModifier : public UiBehaviour {
    ENGINE_TYPE(MeshModifier, UiBehaviour, "engine.ui.MeshModifier")
public:
    static void Reflect(TypeBuilder<MeshModifier>&) {}

    virtual void ModifyMesh(UiMesh& /*mesh*/) {}
    // The graphic on the same object; nullptr without one.
    Graphic* graphic() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui

#pragma once
// Base of what a canvas draws: a colour and whether pointer hits stop on it (raycastTarget).
// A disabled graphic is neither drawn nor hit. Its sizes for layout come from its content
// (sprite, text), and it reports nothing by default.
// Its mesh (BuildMesh) is what it draws in its rect's space, with the graphic's colour in every
// vertex, rewritten by the enabled mesh modifiers on its object; the window draws that mesh for
// graphics that have modifiers or draw their own mesh.
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class Canvas;
}  // namespace engine::ui
namespace engine::ui {

class Graphic : public UiBehaviour, public ILayoutElement {
    ENGINE_TYPE(Graphic, UiBehaviour, "engine.ui.Graphic")
public:
    static void Reflect(TypeBuilder<Graphic>& t);

    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    // The material it is drawn with; none: the plain UI look.
    Material* material() const { return _material.Get(); }
    void SetMaterial(Material* m) { _material.Reset(m); }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    // The nearest enabled canvas above (or on) its object.
    Canvas* canvas() const;
    // Sizes the rect to the content's natural size (a sprite's pixels, a text's preferred size).
    virtual void SetNativeSize() {}

    // Fills the mesh with the graphic's own geometry (by default one quad over its rect, corners
    // lower left, upper left, upper right, lower right, UVs 0..1).
    virtual void PopulateMesh(UiMesh& mesh) const;
    // Runs the enabled mesh modifiers of its object over the mesh, in component order.
    void ModifyMesh(UiMesh& mesh) const;
    // Clear, PopulateMesh, ModifyMesh.
    void BuildMesh(UiMesh& mesh) const;
    bool HasMeshModifiers() const;
    // True for graphics whose look is only their mesh (no sprite or text drawing of their own).
    virtual bool DrawsOwnMesh() const { return false; }
    // The texture the mesh's UVs refer to; nullptr: plain colour.
    virtual const Texture2D* mainTexture() const { return nullptr; }
    // Asks for the mesh to be built again; the version grows with each request.
    void SetVerticesDirty() { ++_verticesVersion; }
    std::uint32_t verticesVersion() const { return _verticesVersion; }

protected:
    Color _color = Color::White();
    bool _raycastTarget = true;
    Ref<Material> _material;
    std::uint32_t _verticesVersion = 0;
};

}  // namespace engine::ui

#pragma once
// A texture drawn in its rect through a window of it (uvRect, in shares of the texture; a
// negative width or height flips it). Its preferred size is the texture's size times the window's.
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/core/Rect.h"
#include "engine/assets/Texture2D.h"

namespace engine::ui {

class RawImage : public Graphic {
    ENGINE_TYPE(RawImage, Graphic, "engine.ui.RawImage")
public:
    static void Reflect(TypeBuilder<RawImage>& t) {
        t.Field("texture", &RawImage::_texture).Field("uvRect", &RawImage::_uvRect);
    }
    Texture2D* texture() const { return _texture.Get(); }
    void SetTexture(Texture2D* t) { _texture.Reset(t); }
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect r) { _uvRect = r; }

    float preferredWidth() const override;
    float preferredHeight() const override;
    void SetNativeSize() override;
    // One quad over its rect with the window's corners as UVs (see ImageGeometry).
    std::vector<UiQuad> Quads() const;
    void PopulateMesh(UiMesh& mesh) const override { AddQuads(mesh, Quads(), _color); }
    const Texture2D* mainTexture() const override { return texture(); }

private:
    Ref<Texture2D> _texture;
    Rect _uvRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine::ui

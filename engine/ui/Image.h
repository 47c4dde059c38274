#pragma once
// A sprite drawn in its rect: simple, sliced (by the sprite's border), tiled, or filled (a share
// of it, `fillAmount`, clamped to [0, 1], shown from `fillOrigin` horizontally, vertically or
// radially); Quads() gives the geometry with its UVs. Without a sprite it is a plain colour rectangle. Its preferred size is the sprite's
// size in pixels scaled by the canvas's reference pixels per unit over the sprite's.
// The override sprite, when set, is shown instead of the sprite.
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/UiEnums.h"

namespace engine::ui {

class Image : public Graphic {
    ENGINE_TYPE(Image, Graphic, "engine.ui.Image")
public:
    static void Reflect(TypeBuilder<Image>& t);

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* s) { _sprite.Reset(s); }
    Sprite* overrideSprite() const { return _overrideSprite ? _overrideSprite.Get() : _sprite.Get(); }
    void SetOverrideSprite(Sprite* s) { _overrideSprite.Reset(s); }
    ImageType type() const { return _type; }
    void SetType(ImageType t) { _type = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int o) { _fillOrigin = o; }
    float fillAmount() const { return _fillAmount < 0.f ? 0.f : (_fillAmount > 1.f ? 1.f : _fillAmount); }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool on) { _fillClockwise = on; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on) { _preserveAspect = on; }
    // The canvas's reference pixels per unit over the shown sprite's (1 without either).
    float pixelsPerUnit() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    void SetNativeSize() override;
    // What it draws in its rect now (see ImageGeometry).
    ImageGeometryInput GeometryInput() const;
    std::vector<UiQuad> Quads() const { return ImageGeometry::Build(GeometryInput()); }
    // The quads of Quads() in the image's colour.
    void PopulateMesh(UiMesh& mesh) const override;
    // The shown sprite's texture.
    const Texture2D* mainTexture() const override;

private:
    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.f;  // [Limit: 0..1]
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine::ui

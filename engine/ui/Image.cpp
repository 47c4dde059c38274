/*
 * Derives an image's layout sizes and its geometry input from the sprite that overrideSprite
 * returns. Sizes go through pixelsPerUnit to become canvas units, while texture coordinates are
 * fractions of the texture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine::ui {

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::_sprite)
        .Field("type", &Image::_type)
        .Field("fillMethod", &Image::_fillMethod)
        .Field("fillOrigin", &Image::_fillOrigin)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillClockwise", &Image::_fillClockwise)
        .Field("preserveAspect", &Image::_preserveAspect);
}

void Image::SetFillAmount(float amount) {
    // std::clamp would let NaN through, since comparisons with it are false.
    if (std::isnan(amount)) amount = 0.f;
    _fillAmount = std::clamp(amount, 0.f, 1.f);
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 gives 2, so 64
// pixels become 32 units. Without a canvas the reference is 100.
float Image::pixelsPerUnit() const {
    Sprite* s = overrideSprite();
    if (!s) return 1.f;
    Canvas* c = canvas();
    float ref = c ? c->referencePixelsPerUnit() : 100.f;
    return s->pixelsPerUnit() / ref;
}

float Image::preferredWidth() const {
    Sprite* s = overrideSprite();
    // Without a sprite this is 0, which layout takes as an answer, unlike a negative value.
    return s ? s->rect().width / pixelsPerUnit() : 0.f;
}

float Image::preferredHeight() const {
    Sprite* s = overrideSprite();
    return s ? s->rect().height / pixelsPerUnit() : 0.f;
}

void Image::SetNativeSize() {
    if (!overrideSprite()) return;
    RectTransform& rt = rectTransform();
    // The anchors are brought together first, so that the size delta alone gives the size.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({preferredWidth(), preferredHeight()});
}

ImageGeometryInput Image::GeometryInput() const {
    ImageGeometryInput in;
    const RectTransform& rt = rectTransform();
    in.rect = rt.rect();
    in.pivot = rt.pivot();
    in.type = _type;
    in.fillMethod = _fillMethod;
    in.fillOrigin = _fillOrigin;
    in.fillAmount = fillAmount();
    in.fillClockwise = _fillClockwise;
    in.preserveAspect = _preserveAspect;
    Sprite* s = overrideSprite();
    // Without a sprite the sprite fields keep their defaults.
    if (!s) return in;
    in.hasSprite = true;
    const Rect px = s->rect();
    const float ppu = pixelsPerUnit();
    in.spriteSize = px.size() / ppu;
    in.border = s->border() / ppu;
    const Texture2D* tex = s->texture();
    // A missing or empty texture is replaced by the sprite's own size, which avoids dividing by
    // zero.
    const glm::vec2 texSize = tex && tex->width() > 0 && tex->height() > 0
                                  ? glm::vec2(static_cast<float>(tex->width()), static_cast<float>(tex->height()))
                                  : px.size();
    if (texSize.x > 0.f && texSize.y > 0.f) {
        // A sprite at x 64, 32 wide, in a texture 256 wide gives u 0.25 and width 0.125.
        in.uv = tex ? Rect{px.x / texSize.x, px.y / texSize.y, px.width / texSize.x, px.height / texSize.y} : Rect{0, 0, 1, 1};
        const glm::vec4 b = s->border();
        // Uses the border in pixels, not the scaled one above; x and z go with the width, y and w
        // with the height.
        in.uvBorder = {b.x / texSize.x, b.y / texSize.y, b.z / texSize.x, b.w / texSize.y};
    }
    return in;
}

void Image::PopulateMesh(UiMesh& mesh) const { AddQuads(mesh, Quads(), _color); }

const Texture2D* Image::mainTexture() const {
    const Sprite* s = overrideSprite();
    return s ? s->texture() : nullptr;
}

}  // namespace engine::ui

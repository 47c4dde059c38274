/*
 * Sizes and builds the quad of a texture seen through a UV window.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

namespace engine::ui {

float RawImage::preferredWidth() const {
    // A flipped window still has a positive size: 256 pixels at a width of -0.5 give 128.
    return _texture ? std::round(static_cast<float>(_texture->width()) * std::fabs(_uvRect.width)) : 0.f;
}
float RawImage::preferredHeight() const {
    return _texture ? std::round(static_cast<float>(_texture->height()) * std::fabs(_uvRect.height)) : 0.f;
}

void RawImage::SetNativeSize() {
    if (!_texture) return;
    RectTransform& rt = rectTransform();
    // With both anchors at one point, the size delta is the whole size.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({preferredWidth(), preferredHeight()});
}

std::vector<UiQuad> RawImage::Quads() const {
    ImageGeometryInput in;
    in.rect = rectTransform().rect();
    in.uv = _uvRect;
    return ImageGeometry::Build(in);
}

}  // namespace engine::ui

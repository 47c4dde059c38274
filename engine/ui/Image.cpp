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
    if (std::isnan(amount)) amount = 0.f;
    _fillAmount = std::clamp(amount, 0.f, 1.f);
}

float Image::pixelsPerUnit() const {
    Sprite* s = overrideSprite();
    if (!s) return 1.f;
    Canvas* c = canvas();
    float ref = c ? c->referencePixelsPerUnit() : 100.f;
    return s->pixelsPerUnit() / ref;
}

float Image::preferredWidth() const {
    Sprite* s = overrideSprite();
    return s ? s->rect().width / pixelsPerUnit() : 0.f;
}

float Image::preferredHeight() const {
    Sprite* s = overrideSprite();
    return s ? s->rect().height / pixelsPerUnit() : 0.f;
}

void Image::SetNativeSize() {
    if (!overrideSprite()) return;
    RectTransform& rt = rectTransform();
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({preferredWidth(), preferredHeight()});
}

}  // namespace engine::ui

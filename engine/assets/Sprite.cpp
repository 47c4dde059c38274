/*
 * Builds sprites and fills in what their data leaves out. Make sets the fields and then calls
 * OnLoaded itself, so sprites made in code get the same whole-texture default as loaded ones.
 */
#include "engine/assets/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

void Sprite::Reflect(TypeBuilder<Sprite>& t) {
    t.Field("texture", &Sprite::_texture)
        .Field("rect", &Sprite::_rect)
        .Field("pivot", &Sprite::_pivot)
        .Field("pixelsPerUnit", &Sprite::_pixelsPerUnit)
        .Field("border", &Sprite::_border);
}

std::unique_ptr<Sprite> Sprite::Make(Texture2D* texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_unique<Sprite>();
    s->_texture.Reset(texture);
    s->_rect = rect;
    s->_pivot = pivot;
    // A bad value is replaced quietly here, so OnLoaded does not warn about it.
    s->_pixelsPerUnit = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
    s->OnLoaded();
    return s;
}

void Sprite::OnLoaded() {
    // An empty rect over a 256 x 128 texture becomes (0, 0, 256, 128). The size is copied once, so
    // a later SetTexture leaves the rect unchanged.
    if (_rect.width <= 0.f && _rect.height <= 0.f && _texture)
        _rect = Rect(0.f, 0.f, static_cast<float>(_texture->width()), static_cast<float>(_texture->height()));
    if (_pixelsPerUnit <= 0.f) {
        Log::Warning("sprite '" + resourcePath() + "': pixelsPerUnit must be above 0; using 100");
        _pixelsPerUnit = 100.f;
    }
}

}  // namespace engine

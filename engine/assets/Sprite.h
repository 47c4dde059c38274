#pragma once
// A sprite: a rectangle of a texture in pixels, its pivot, its pixels per unit and its border
// for sliced drawing (left, bottom, right, top). Without a rect it covers its whole texture; a
// sprite may also have only a rect (its size) and no texture headless.
// In content: {"type": "engine.Sprite", "fields": {"texture": {"asset": "sprites/atlas"},
// "rect": [0, 0, 64, 64], "pixelsPerUnit": 100}}.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Rect.h"
#include "engine/assets/Texture2D.h"

namespace engine {

class Sprite : public Asset {
    ENGINE_TYPE(Sprite, Asset, "engine.Sprite")
public:
    Sprite() = default;
    static void Reflect(TypeBuilder<Sprite>& t);
    // A sprite over a rectangle of a texture (the whole texture when the rect is empty).
    static std::unique_ptr<Sprite> Make(Texture2D* texture, Rect rect = {}, glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f);

    Texture2D* texture() const { return _texture.Get(); }
    const Rect& rect() const { return _rect; }
    glm::vec2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    glm::vec4 border() const { return _border; }
    void SetRect(Rect r) { _rect = r; }
    void SetTexture(Texture2D* t) { _texture.Reset(t); }
    void SetPixelsPerUnit(float ppu) { _pixelsPerUnit = ppu > 0.f ? ppu : 100.f; }
    void SetBorder(glm::vec4 border) { _border = glm::max(border, glm::vec4(0.f)); }

    void OnLoaded() override;

private:
    Ref<Texture2D> _texture;
    Rect _rect;                     // [Units: px]
    glm::vec2 _pivot{0.5f, 0.5f};  // [Limit: 0..1] share of the rect
    float _pixelsPerUnit = 100.f;  // [Limit: > 0]
    glm::vec4 _border{0.f};        // [Units: px] left, bottom, right, top
};

}  // namespace engine

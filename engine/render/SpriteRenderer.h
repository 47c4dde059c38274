#pragma once
// Draws a sprite in the scene, tinted by its colour. Headless it is state a test can read.
#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class SpriteRenderer : public Component {
    ENGINE_TYPE(SpriteRenderer, Component, "engine.SpriteRenderer")
public:
    static void Reflect(TypeBuilder<SpriteRenderer>& t) {
        t.Field("sprite", &SpriteRenderer::_sprite).Field("color", &SpriteRenderer::_color);
    }

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* s) { _sprite.Reset(s); }
    Color color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }

private:
    Ref<Sprite> _sprite;
    Color _color = Color::White();
};

}  // namespace engine

#pragma once
// How a surface is coloured: a base colour, an optional texture (multiplied with it), lit by the
// scene's directional light or unlit (its colour as it is), opaque or transparent (drawn after
// every opaque thing, back to front, blended by alpha). Shared by every renderer that names it:
// changing its colour changes them all; a renderer's own tint multiplies on top.
// In content: {"type": "engine.Material", "fields": {"color": [0.9, 0.2, 0.2], "lit": true,
// "transparent": false, "texture": {"asset": "textures/bed"}}}.
#include "engine/assets/Texture2D.h"
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {

class Material : public Asset {
    ENGINE_TYPE(Material, Asset, "engine.Material")
public:
    static void Reflect(TypeBuilder<Material>& t);

    Color color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    Texture2D* mainTexture() const { return _texture.Get(); }
    void SetMainTexture(Texture2D* t) { _texture.Reset(t); }
    bool lit() const { return _lit; }
    void SetLit(bool on) { _lit = on; }
    bool transparent() const { return _transparent; }
    void SetTransparent(bool on) { _transparent = on; }

private:
    Color _color = Color::White();
    Ref<Texture2D> _texture;
    bool _lit = true;
    bool _transparent = false;
};

}  // namespace engine

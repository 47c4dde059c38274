#pragma once
// What an object looks like, with its MeshShape: a material and a tint. Skins, outlines and the
// dead look swap the material; fades and flashes change the tint. Without a material it draws
// in a plain lit white, times the tint. The window draws with them; headless they are state a
// test can read.
// In content: {"type": "engine.Renderer", "fields": {"material": {"asset": "materials/Doctor"},
// "color": [1, 1, 1, 1]}}.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
    ENGINE_TYPE(Renderer, Component, "engine.Renderer")
public:
    static void Reflect(TypeBuilder<Renderer>& t) {
        t.Field("enabled", &Renderer::_enabled).Field("material", &Renderer::_material).Field("color", &Renderer::_color);
    }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool on) { _enabled = on; }
    Material* material() const { return _material.Get(); }
    void SetMaterial(Material* m) { _material.Reset(m); }
    Color color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }

private:
    bool _enabled = true;
    Ref<Material> _material;
    Color _color = Color::White();
};

}  // namespace engine

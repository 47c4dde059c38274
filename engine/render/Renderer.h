#pragma once
// What an object looks like, as far as the simulation cares: a material by name and a tint.
// Skins, outlines and the dead look swap the material; fades and flashes change the colour.
// The window draws with them; headless they are state a test can read.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Renderer : public Component {
    ENGINE_TYPE(Renderer, Component, "engine.Renderer")
public:
    static void Reflect(TypeBuilder<Renderer>& t) {
        t.Field("enabled", &Renderer::_enabled).Field("material", &Renderer::_material).Field("color", &Renderer::_color);
    }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool on) { _enabled = on; }
    const std::string& material() const { return _material; }
    void SetMaterial(std::string name) { _material = std::move(name); }
    Color color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }

private:
    bool _enabled = true;
    std::string _material;
    Color _color = Color::White();
};

}  // namespace engine

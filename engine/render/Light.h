#pragma once
// The scene's directional light: it shines along its object's forward axis (+Z turned by the
// transform's rotation), in its colour times its intensity; lit materials take it over a fixed
// half of their colour as ambient. The window draws with the first enabled light of the current
// world (in the order they were enabled); without one, DrawListBuilder's default light shines.
// In content: {"type": "engine.Light", "fields": {"color": [1, 0.95, 0.9], "intensity": 1}} with
// the object's transform rotation aiming it, e.g. [50, -30, 0].
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

class Light : public Behaviour {
    ENGINE_TYPE(Light, Behaviour, "engine.Light")
public:
    static void Reflect(TypeBuilder<Light>& t);
    ~Light() override;

    Color color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float intensity() const { return _intensity; }
    void SetIntensity(float i);
    // Where the light travels, unit length.
    glm::vec3 direction() const;

    // The light the window draws with, or nullptr.
    static Light* main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color = Color::White();
    float _intensity = 1.f;  // [Limit: 0..8]
};

}  // namespace engine

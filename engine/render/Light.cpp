/*
 * Keeps a shared list of enabled lights, from which main() picks the scene's light. OnEnable adds
 * a light; OnDisable and the destructor take it out, so the raw pointers do not outlive their
 * lights.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct LightState {
    std::vector<Light*> enabled;  // in the order they were enabled
};
Static<LightState> g_state;
LightState& TheState() { return g_state.Get(); }

void Drop(Light* l) {
    // IfMade avoids creating the list just to remove from it.
    if (LightState* st = g_state.IfMade()) std::erase(st->enabled, l);
}

}  // namespace

void Light::Reflect(TypeBuilder<Light>& t) {
    t.Field("color", &Light::_color)
        .Field("intensity", &Light::_intensity, [](float i) { return i >= 0.f && i <= 8.f; }, "an intensity from 0 to 8");
}

Light::~Light() { Drop(this); }

// NaN is caught first because clamp would let it through.
void Light::SetIntensity(float i) { _intensity = std::isnan(i) ? 0.f : std::clamp(i, 0.f, 8.f); }

glm::vec3 Light::direction() const { return glm::normalize(transform().rotation() * glm::vec3(0.f, 0.f, 1.f)); }

void Light::OnEnable() {
    // Prevents a duplicate entry; a light enabled again moves to the end.
    Drop(this);
    TheState().enabled.push_back(this);
}

void Light::OnDisable() { Drop(this); }

Light* Light::main() {
    LightState* st = g_state.IfMade();
    if (!st) return nullptr;
    World* world = World::Current();
    // Lights of other worlds share this list and are skipped.
    for (Light* l : st->enabled)
        if (&l->object().world() == world && l->isActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine

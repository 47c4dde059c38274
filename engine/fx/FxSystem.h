#pragma once
// Advances every particle system of the current world once per frame (Phase::Animate), then
// lets the attractors pull. Internal to engine/fx.
namespace engine {

class ParticleSystem;
class UIParticleAttractor;

class FxSystem {
public:
    static void Add(ParticleSystem& p);
    static void Remove(ParticleSystem& p);
    static void Add(UIParticleAttractor& a);
    static void Remove(UIParticleAttractor& a);
    static void Tick(float scaledDelta, float unscaledDelta);

    FxSystem() = delete;
};

}  // namespace engine

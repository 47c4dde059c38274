#pragma once
namespace engine {

// Registers ParticleSystem, UIParticleAttractor, and BezierPath.
void RegisterFxTypes();

}  // namespace engine

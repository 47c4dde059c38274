#pragma once
namespace engine {

// Registers ParticleSystem, UIParticleAttractor, BezierPath and Renderer.
void RegisterFxTypes();

}  // namespace engine

/*
 * Registers the particle system, the UI particle attractor and the Bezier path with the type
 * registry.
 */
#include "engine/fx/FxRegistration.h"

#include "engine/fx/BezierPath.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleAttractor.h"

namespace engine {

void RegisterFxTypes() {
    TypeRegistry::Register<ParticleSystem>();
    TypeRegistry::Register<UIParticleAttractor>();
    TypeRegistry::Register<BezierPath>();
}

}  // namespace engine

#pragma once
// Pulls the particles of a particle system to a target (the HUD label the stars fly to) and
// reports each arrival.
//
// Every frame, after the particle systems moved, each particle older than `delay` is pulled
// toward the target's current world position: its velocity is replaced by one pointing at the
// target of length maxSpeed (or, closer than maxSpeed × the frame time, it lands). A particle
// within destinationRadius lands: it is removed and onAttracted is raised once for it, in the
// same frame. Particles that die of age before they land raise nothing. Without a target or a
// system nothing happens. Time is the particle system's own (scaled unless it uses unscaled).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

class UIParticleAttractor : public Behaviour {
    ENGINE_TYPE(UIParticleAttractor, Behaviour, "engine.UIParticleAttractor")
public:
    static void Reflect(TypeBuilder<UIParticleAttractor>& t);

    Ref<ParticleSystem> particleSystem;
    Ref<Transform> target;
    float delay = 0.f;              // [Limit: >= 0] [Units: s] of particle age before the pull
    float maxSpeed = 1000.f;        // [Limit: > 0] [Units: world units/s]
    float destinationRadius = 1.f;  // [Limit: >= 0] [Units: world units]

    Event<> onAttracted;

    // One frame of pulling by seconds; the frame system calls it after the particle systems.
    void Attract(float seconds);

protected:
    void OnActiveChanged(bool on) override;
};

}  // namespace engine

/*
 * Steers particles by rewriting their velocity and removes those that arrive. Attract does not
 * move a particle itself; the system's next Simulate carries it along the new velocity.
 */
#include "engine/fx/UIParticleAttractor.h"

#include "engine/fx/FxSystem.h"

namespace engine {

void UIParticleAttractor::Reflect(TypeBuilder<UIParticleAttractor>& t) {
    t.Field("particleSystem", &UIParticleAttractor::particleSystem)
        .Field("target", &UIParticleAttractor::target)
        .Field("delay", &UIParticleAttractor::delay)
        .Field("maxSpeed", &UIParticleAttractor::maxSpeed)
        .Field("destinationRadius", &UIParticleAttractor::destinationRadius);
}

void UIParticleAttractor::OnActiveChanged(bool on) {
    if (on) FxSystem::Add(*this);
    else FxSystem::Remove(*this);
}

void UIParticleAttractor::Attract(float dt) {
    ParticleSystem* ps = particleSystem.Get();
    Transform* t = target.Get();
    if (!ps || !t || dt <= 0) return;
    const glm::vec3 goal = t->position();
    int landed = 0;
    auto& list = ps->particlesForEdit();
    std::erase_if(list, [&](Particle& p) {
        if (p.age() < delay) return false;
        const glm::vec3 d = goal - p.position;
        const float dist = glm::length(d);
        // A particle that would reach or pass the goal within one step lands now: at speed 1000
        // and dt 0.016 that is 16 units.
        if (dist > destinationRadius && dist > maxSpeed * dt) {
            p.velocity = d / dist * maxSpeed;
            return false;
        }
        ++landed;
        return true;
    });
    // Raised after the erase has finished, so a handler that changes the particle list does not
    // disturb the walk.
    for (int i = 0; i < landed; ++i) onAttracted.Invoke();
}

}  // namespace engine

#pragma once
// A switch over a list of particle effects: play one (by index or object name) and stop the
// others. Playing restarts an effect cleanly; stopping also hides its object.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/fx/ParticleSystem.h"

namespace nx::corelib {

class KParticleSystem : public engine::Behaviour {
    ENGINE_TYPE(KParticleSystem, engine::Behaviour, "nx.corelib.KParticleSystem")
public:
    static void Reflect(engine::TypeBuilder<KParticleSystem>& t);

    std::vector<engine::Ref<engine::ParticleSystem>> states;

    static void Play(engine::ParticleSystem* effect);
    static void Stop(engine::ParticleSystem* effect);
    // An index outside the list stops every effect.
    void PlayAt(int index);
    void Stop();
    void Play(const std::string& particleName);
};

}  // namespace nx::corelib

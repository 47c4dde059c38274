/*
 * Restarts the chosen effect of a list and stops the rest. The instance methods walk the list and
 * pass each entry to the static Play and Stop, which ignore null.
 */
#include "corelib/widgets/KParticleSystem.h"

#include "engine/core/Object.h"

namespace nx::corelib {

void KParticleSystem::Reflect(engine::TypeBuilder<KParticleSystem>& t) {
    t.Field("states", &KParticleSystem::states)
        .Method("PlayAt", &KParticleSystem::PlayAt)
        .Method("Stop", static_cast<void (KParticleSystem::*)()>(&KParticleSystem::Stop))
        .Method("Play", static_cast<void (KParticleSystem::*)(const std::string&)>(&KParticleSystem::Play));
}

void KParticleSystem::Play(engine::ParticleSystem* effect) {
    if (!effect) return;
    effect->object().SetActive(true);
    // Stopping and clearing first drops particles left from an earlier run, so the effect starts
    // empty.
    effect->Stop(true);
    effect->Clear(true);
    effect->Simulate(0.f);
    effect->Play(true);
}

void KParticleSystem::Stop(engine::ParticleSystem* effect) {
    if (!effect) return;
    effect->Stop(true);
    effect->object().SetActive(false);
}

void KParticleSystem::PlayAt(int index) {
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        if (i == index) Play(states[static_cast<std::size_t>(i)].Get());
        else Stop(states[static_cast<std::size_t>(i)].Get());
    }
}

void KParticleSystem::Stop() {
    for (const auto& s : states) Stop(s.Get());
}

void KParticleSystem::Play(const std::string& particleName) {
    for (const auto& s : states) {
        // Effects sharing the name all play; a name that matches none stops the whole list.
        engine::ParticleSystem* effect = s.Get();
        if (effect && effect->object().name() == particleName) Play(effect);
        else Stop(effect);
    }
}

}  // namespace nx::corelib

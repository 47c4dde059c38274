/*
 * Keeps the lists of active particle systems and attractors and steps them each Tick. Add goes
 * through TheState, which binds Tick to the current world's animate phase, while Remove and Tick
 * use only state that already exists. Tick moves the particles of every listed system before an
 * attractor pulls, so the pull works on this frame's positions.
 */
#include "engine/fx/FxSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldBinding.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleAttractor.h"

namespace engine {
namespace {

struct FxState : WorldBinding {
    std::vector<ParticleSystem*> systems;
    std::vector<UIParticleAttractor*> attractors;
    // Snapshots of the two lists, kept so a steady frame allocates nothing.
    std::vector<ParticleSystem*> systemsWalked;
    std::vector<Ref<UIParticleAttractor>> attractorsWalked;
};

Static<FxState> g_state;

// Bound to the current world.
FxState* TheState() {
    return BindToWorld(g_state, Phase::Animate, [] { FxSystem::Tick(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

}  // namespace

void FxSystem::Add(ParticleSystem& p) {
    if (FxState* st = TheState()) AddOnce(st->systems, &p);
}
void FxSystem::Remove(ParticleSystem& p) {
    if (FxState* st = g_state.IfMade()) EraseOne(st->systems, &p);
}
void FxSystem::Add(UIParticleAttractor& a) {
    if (FxState* st = TheState()) AddOnce(st->attractors, &a);
}
void FxSystem::Remove(UIParticleAttractor& a) {
    if (FxState* st = g_state.IfMade()) EraseOne(st->attractors, &a);
}

void FxSystem::Tick(float scaled, float unscaled) {
    FxState* st = g_state.IfMade();
    if (!st) return;
    st->systemsWalked.assign(st->systems.begin(), st->systems.end());
    for (ParticleSystem* p : st->systemsWalked) p->Simulate(p->useUnscaledTime ? unscaled : scaled);
    // Arrival handlers may disable attractors: walk a snapshot of live ones.
    st->attractorsWalked.assign(st->attractors.begin(), st->attractors.end());
    for (auto& ref : st->attractorsWalked) {
        UIParticleAttractor* a = ref.Get();
        // A null Ref is skipped, and the search in the live list skips an attractor that an
        // earlier arrival handler took out. One added during the walk waits for the next Tick.
        if (!a || std::find(st->attractors.begin(), st->attractors.end(), a) == st->attractors.end()) continue;
        ParticleSystem* ps = a->particleSystem.Get();
        // The attractor runs on its system's clock, so pull and particle motion share one dt.
        a->Attract(ps && ps->useUnscaledTime ? unscaled : scaled);
    }
}

}  // namespace engine

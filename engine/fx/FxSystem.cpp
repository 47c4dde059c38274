#include "engine/fx/FxSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleAttractor.h"

namespace engine {
namespace {

struct FxState {
    World* world = nullptr;
    Ref<Tracked> host;
    unsigned long long token = 0;
    std::vector<ParticleSystem*> systems;
    std::vector<UIParticleAttractor*> attractors;
};

unsigned long long g_next = 1;

FxState* Bound() {
    World* w = World::Current();
    if (!w) return nullptr;
    FxState& st = Statics::Get<FxState>();
    if (st.world != w || !st.host) {
        st.systems.clear();
        st.attractors.clear();
        st.world = w;
        st.host.Reset(&w->AppHost());
        st.token = g_next++;
        const unsigned long long token = st.token;
        w->AddSystem(Phase::Animate, [token] {
            if (Statics::Has<FxState>() && Statics::Get<FxState>().token == token)
                FxSystem::Tick(Time::deltaTime(), Time::unscaledDeltaTime());
        });
    }
    return &st;
}

FxState* IfBound() { return Statics::Has<FxState>() ? &Statics::Get<FxState>() : nullptr; }

template <class T>
void AddOnce(std::vector<T*>& v, T* p) {
    if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
}
template <class T>
void Erase(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}

}  // namespace

void FxSystem::Add(ParticleSystem& p) {
    if (FxState* st = Bound()) AddOnce(st->systems, &p);
}
void FxSystem::Remove(ParticleSystem& p) {
    if (FxState* st = IfBound()) Erase(st->systems, &p);
}
void FxSystem::Add(UIParticleAttractor& a) {
    if (FxState* st = Bound()) AddOnce(st->attractors, &a);
}
void FxSystem::Remove(UIParticleAttractor& a) {
    if (FxState* st = IfBound()) Erase(st->attractors, &a);
}

void FxSystem::Tick(float scaled, float unscaled) {
    FxState* st = IfBound();
    if (!st) return;
    for (ParticleSystem* p : std::vector<ParticleSystem*>(st->systems)) p->Simulate(p->useUnscaledTime ? unscaled : scaled);
    // Arrival handlers may disable attractors: walk a snapshot of live ones.
    std::vector<Ref<UIParticleAttractor>> attractors(st->attractors.begin(), st->attractors.end());
    for (auto& ref : attractors) {
        UIParticleAttractor* a = ref.Get();
        if (!a || std::find(st->attractors.begin(), st->attractors.end(), a) == st->attractors.end()) continue;
        ParticleSystem* ps = a->particleSystem.Get();
        a->Attract(ps && ps->useUnscaledTime ? unscaled : scaled);
    }
}

}  // namespace engine

#include "engine/anim/AnimatorSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct AnimState {
    World* world = nullptr;
    Ref<Tracked> host;
    unsigned long long token = 0;
    std::vector<Animator*> animators;
    std::vector<Animation*> animations;
};

unsigned long long g_next = 1;

// Binds to the current world, adding the frame system on first use in that world.
AnimState* Bound() {
    World* w = World::Current();
    if (!w) return nullptr;
    AnimState& st = Statics::Get<AnimState>();
    if (st.world != w || !st.host) {
        st.animators.clear();
        st.animations.clear();
        st.world = w;
        st.host.Reset(&w->AppHost());
        st.token = g_next++;
        const unsigned long long token = st.token;
        w->AddSystem(Phase::Animate, [token] {
            if (Statics::Has<AnimState>() && Statics::Get<AnimState>().token == token) AnimatorSystem::Tick(Time::deltaTime());
        });
    }
    return &st;
}

AnimState* IfBound() { return Statics::Has<AnimState>() ? &Statics::Get<AnimState>() : nullptr; }

template <class T>
void Erase(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}

}  // namespace

void AnimatorSystem::Add(Animator& a) {
    if (AnimState* st = Bound())
        if (std::find(st->animators.begin(), st->animators.end(), &a) == st->animators.end()) st->animators.push_back(&a);
}
void AnimatorSystem::Remove(Animator& a) {
    if (AnimState* st = IfBound()) Erase(st->animators, &a);
}
void AnimatorSystem::Add(Animation& a) {
    if (AnimState* st = Bound())
        if (std::find(st->animations.begin(), st->animations.end(), &a) == st->animations.end()) st->animations.push_back(&a);
}
void AnimatorSystem::Remove(Animation& a) {
    if (AnimState* st = IfBound()) Erase(st->animations, &a);
}

void AnimatorSystem::Tick(float dt) {
    AnimState* st = IfBound();
    if (!st) return;
    // Events may enable, disable or destroy players: walk snapshots, skipping the ones that left.
    std::vector<Ref<Animator>> animators(st->animators.begin(), st->animators.end());
    for (auto& ref : animators) {
        Animator* a = ref.Get();
        if (a && !a->IsDestroying() && std::find(st->animators.begin(), st->animators.end(), a) != st->animators.end())
            a->Update(dt);
    }
    std::vector<Ref<Animation>> animations(st->animations.begin(), st->animations.end());
    for (auto& ref : animations) {
        Animation* a = ref.Get();
        if (a && !a->IsDestroying() && std::find(st->animations.begin(), st->animations.end(), a) != st->animations.end())
            a->Update(dt);
    }
}

}  // namespace engine

#include "engine/anim/AnimatorSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldBinding.h"

namespace engine {
namespace {

struct AnimState : WorldBinding {
    std::vector<Animator*> animators;
    std::vector<Animation*> animations;
};

Static<AnimState> g_state;

// Bound to the current world.
AnimState* TheState() {
    return BindToWorld(g_state, Phase::Animate, [] { AnimatorSystem::Tick(Time::deltaTime()); });
}

}  // namespace

void AnimatorSystem::Add(Animator& a) {
    if (AnimState* st = TheState()) AddOnce(st->animators, &a);
}
void AnimatorSystem::Remove(Animator& a) {
    if (AnimState* st = g_state.IfMade()) EraseOne(st->animators, &a);
}
void AnimatorSystem::Add(Animation& a) {
    if (AnimState* st = TheState()) AddOnce(st->animations, &a);
}
void AnimatorSystem::Remove(Animation& a) {
    if (AnimState* st = g_state.IfMade()) EraseOne(st->animations, &a);
}

void AnimatorSystem::Tick(float dt) {
    AnimState* st = g_state.IfMade();
    if (!st) return;
    // Events may enable, disable or destroy players: walk snapshots, skipping the ones that left.
    std::vector<Ref<Animator>> animators(st->animators.begin(), st->animators.end());
    for (auto& ref : animators) {
        Animator* a = ref.Get();
        if (a && !a->IsDestroying() && std::find(st->animators.begin(), st->animators.end(), a) != st->animators.end())
            a->Advance(dt);
    }
    std::vector<Ref<Animation>> animations(st->animations.begin(), st->animations.end());
    for (auto& ref : animations) {
        Animation* a = ref.Get();
        if (a && !a->IsDestroying() && std::find(st->animations.begin(), st->animations.end(), a) != st->animations.end())
            a->Advance(dt);
    }
}

}  // namespace engine

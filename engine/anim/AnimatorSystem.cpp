#include "engine/anim/AnimatorSystem.h"

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldBinding.h"

namespace engine {
namespace {

constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

// Players in the order they were added. Each knows its place, so adding and removing cost the
// same however many there are. A removed player leaves a gap, closed after the next tick.
template <class T>
struct Players {
    std::vector<T*> list;
    bool gaps = false;

    void Add(T& p) {
        std::size_t& index = AnimatorSystem::ListIndex(p);
        if (index < list.size() && list[index] == &p) return;
        index = list.size();
        list.push_back(&p);
    }
    void Remove(T& p) {
        std::size_t& index = AnimatorSystem::ListIndex(p);
        const std::size_t i = index;
        index = kNotListed;
        if (i >= list.size() || list[i] != &p) return;
        list[i] = nullptr;  // closed after the next tick: removing many costs one pass
        gaps = true;
    }
    // Players added during the tick wait for the next frame.
    void Tick(float dt) {
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            T* p = list[i];
            if (p && !p->IsDestroying()) p->Advance(dt);
        }
    }
    void Close() {
        if (!gaps) return;
        std::size_t kept = 0;
        for (T* p : list) {
            if (!p) continue;
            AnimatorSystem::ListIndex(*p) = kept;
            list[kept++] = p;
        }
        list.resize(kept);
        gaps = false;
    }
};

struct AnimState : WorldBinding {
    Players<Animator> animators;
    Players<Animation> animations;
    bool ticking = false;
};

Static<AnimState> g_state;

// Bound to the current world.
AnimState* TheState() {
    return BindToWorld(g_state, Phase::Animate, [] { AnimatorSystem::Tick(Time::deltaTime()); });
}

}  // namespace

std::size_t& AnimatorSystem::ListIndex(Animator& a) { return a._tickIndex; }
std::size_t& AnimatorSystem::ListIndex(Animation& a) { return a._tickIndex; }

void AnimatorSystem::Add(Animator& a) {
    if (AnimState* st = TheState()) st->animators.Add(a);
}
void AnimatorSystem::Remove(Animator& a) {
    if (AnimState* st = g_state.IfMade()) st->animators.Remove(a);
}
void AnimatorSystem::Add(Animation& a) {
    if (AnimState* st = TheState()) st->animations.Add(a);
}
void AnimatorSystem::Remove(Animation& a) {
    if (AnimState* st = g_state.IfMade()) st->animations.Remove(a);
}

void AnimatorSystem::Tick(float dt) {
    AnimState* st = g_state.IfMade();
    if (!st || st->ticking) return;
    // Events may enable, disable or destroy players: removals leave gaps until the tick ends.
    st->ticking = true;
    st->animators.Tick(dt);
    st->animations.Tick(dt);
    st->ticking = false;
    st->animators.Close();
    st->animations.Close();
}

}  // namespace engine

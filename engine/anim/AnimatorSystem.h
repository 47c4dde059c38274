#pragma once
// Advances every enabled Animator and Animation of the current world once per frame, in
// Phase::Animate, by the scaled delta time. Internal to engine/anim.
#include <cstddef>

namespace engine {

class Animator;
class Animation;

class AnimatorSystem {
public:
    static void Add(Animator& a);
    static void Remove(Animator& a);
    static void Add(Animation& a);
    static void Remove(Animation& a);
    // One frame of every registered player (the world's system runs this).
    static void Tick(float dt);

    // A player's place in the system's list.
    static std::size_t& ListIndex(Animator& a);
    static std::size_t& ListIndex(Animation& a);

    AnimatorSystem() = delete;
};

}  // namespace engine

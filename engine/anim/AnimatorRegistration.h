#pragma once
namespace engine {

// Registers Animator, Animation, AnimatorController and AnimationClip.
void RegisterAnimatorTypes();

}  // namespace engine

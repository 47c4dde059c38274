/*
 * Enters the animation types in the type registry through one call, so a caller need not include
 * each type's header.
 */
#include "engine/anim/AnimatorRegistration.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

void RegisterAnimatorTypes() {
    TypeRegistry::Register<AnimationClip>();
    TypeRegistry::Register<AnimatorController>();
    TypeRegistry::Register<Animator>();
    TypeRegistry::Register<Animation>();
}

}  // namespace engine

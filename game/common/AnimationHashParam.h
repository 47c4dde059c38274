#pragma once
// Animator parameter ids of the decor animations played during a treatment.
#include "engine/anim/Animator.h"

namespace hospital {

struct AnimationHashParam {
    static inline const int TREATMENT_START = engine::Animator::StringToHash("treatmentStart");
    static inline const int TREATMENT_FINISHED = engine::Animator::StringToHash("treatmentFinished");
};

}  // namespace hospital

#pragma once
// Sits on the animated transition canvas; the event at the end of "SlideIn" calls FinishSlideIn.
#include "engine/core/Behaviour.h"

namespace hospital {

class TransitionAnimEventController : public engine::Behaviour {
    ENGINE_TYPE(TransitionAnimEventController, engine::Behaviour, "hospital.TransitionAnimEventController")
public:
    static void Reflect(engine::TypeBuilder<TransitionAnimEventController>& t) {
        t.Method("FinishSlideIn", &TransitionAnimEventController::FinishSlideIn);
    }

    // Marks the screen covered (nothing happens without a transition canvas).
    void FinishSlideIn();
};

}  // namespace hospital

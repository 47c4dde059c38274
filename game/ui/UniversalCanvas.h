#pragma once
// The full-screen transition slide. Keeps its own Instance and survives scene loads; a copy in a
// later scene destroys its object when it wakes. SlideInFinished is raised by the animation
// event at the end of "SlideIn" (TransitionAnimEventController) and cleared by DoTransitionOut.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hospital {

class UniversalCanvas : public engine::Behaviour {
    ENGINE_TYPE(UniversalCanvas, engine::Behaviour, "hospital.UniversalCanvas")
public:
    static void Reflect(engine::TypeBuilder<UniversalCanvas>& t);

    static UniversalCanvas* Instance();

    // Plays "SlideIn" on layer 0 from its start.
    void DoTransition();
    // Plays "SlideOut" on layer 0 from its start and clears SlideInFinished.
    void DoTransitionOut();

    bool SlideInFinished = false;
    engine::Ref<engine::Animator> transitionCanvas;

protected:
    void Awake() override;
};

}  // namespace hospital

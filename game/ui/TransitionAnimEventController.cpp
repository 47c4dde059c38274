/*
 * Raises SlideInFinished on the shared canvas; UniversalCanvas::DoTransitionOut lowers it again.
 */
#include "game/ui/TransitionAnimEventController.h"

#include "game/ui/UniversalCanvas.h"

namespace hospital {

void TransitionAnimEventController::FinishSlideIn() {
    if (auto* canvas = UniversalCanvas::Instance()) canvas->SlideInFinished = true;
}

}  // namespace hospital

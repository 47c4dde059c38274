/*
 * Keeps one transition canvas alive across scenes and plays its slide animations. The first to
 * wake takes the static slot that Instance reads.
 */
#include "game/ui/UniversalCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace hospital {

namespace {
struct State {
    engine::Ref<UniversalCanvas> instance;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }
}  // namespace

void UniversalCanvas::Reflect(engine::TypeBuilder<UniversalCanvas>& t) {
    t.Field("transitionCanvas", &UniversalCanvas::transitionCanvas)
        .Method("DoTransition", &UniversalCanvas::DoTransition)
        .Method("DoTransitionOut", &UniversalCanvas::DoTransitionOut);
}

UniversalCanvas* UniversalCanvas::Instance() { return TheState().instance.Get(); }

void UniversalCanvas::Awake() {
    auto& slot = TheState().instance;
    // A later copy, as when its scene loads again, destroys itself and leaves the slot alone. A
    // slot whose canvas is gone tests false and is taken over.
    if (slot && slot.Get() != this) {
        object().world().Destroy(object());
        return;
    }
    slot.Reset(this);
    object().world().DontDestroyOnLoad(object());
}

void UniversalCanvas::DoTransition() {
    if (auto* a = transitionCanvas.Get()) a->Play("SlideIn", 0, 0.f);
    else engine::Log::Warning("UniversalCanvas: no transition animator to play \"SlideIn\"");
}

void UniversalCanvas::DoTransitionOut() {
    if (auto* a = transitionCanvas.Get()) a->Play("SlideOut", 0, 0.f);
    else engine::Log::Warning("UniversalCanvas: no transition animator to play \"SlideOut\"");
    // Cleared even without an animator, so the next transition does not find the flag still raised
    // from this one.
    SlideInFinished = false;
}

}  // namespace hospital

#pragma once
// Changes the hospital and opens or closes the map behind the transition slide. Keeps its own
// Instance and survives scene loads (a copy in a later scene destroys its object when it wakes),
// so a level transition started in one hospital slides out over the next.
//
// Either transition: slide in, wait until the slide has covered the screen, load or unload,
// wait until that is done, then slide out. The slide always goes out again: when the slide-in
// event does not come within kSlideInTimeout seconds (unscaled), or the scene does not load or
// unload, the transition logs an error and slides out without loading (a failed map operation
// also skips its completion step). A transition started while another runs is refused with a
// warning. Without a transition canvas the scene changes without a slide.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

namespace hospital {

class SceneLoader : public engine::Behaviour {
    ENGINE_TYPE(SceneLoader, engine::Behaviour, "hospital.SceneLoader")
public:
    static constexpr const char* kMapScene = "MapScene";
    static constexpr float kSlideInTimeout = 3.f;  // [Units: s, unscaled]

    static void Reflect(engine::TypeBuilder<SceneLoader>& t);

    static SceneLoader* Instance();

    // Replaces the open scenes with the scene of that build index.
    engine::Routine LevelTransition(int levelToLoad);
    // isOpen 1 loads "MapScene" on top of the open scenes; any other value unloads it. The
    // callback (may be empty) runs once that is done, before the slide-out.
    engine::Routine MapTransition(int isOpen, engine::Delegate<void()> callback);

    // Start the transitions on the loader's own object.
    void ChangeLevel(int levelToLoad);
    void ToggleMap(int isOpen, engine::Delegate<void()> callback);

    // True while a transition runs.
    bool IsTransitioning() const { return _busy; }

protected:
    void Awake() override;

private:
    bool Refuse(const char* what);
    // Waits for the slide-in; false (logged) when it did not come in time.
    engine::Routine WaitForSlideIn(bool& covered);
    static void SlideIn();
    static void SlideOut();

    bool _busy = false;
};

}  // namespace hospital

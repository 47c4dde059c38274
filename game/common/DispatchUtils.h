#pragma once
// Hooks a scene binds to its events: play a named sound effect, raise a parameterless event on the
// event bus, show a view or a popup of the view stack, hide the popup. Each passes its text on
// unchanged; an unknown name is handled (or reported) by what it reaches.
#include <string>

#include "engine/core/Behaviour.h"

namespace hospital {

class DispatchUtils : public engine::Behaviour {
    ENGINE_TYPE(DispatchUtils, engine::Behaviour, "hospital.DispatchUtils")
public:
    static void Reflect(engine::TypeBuilder<DispatchUtils>& t);

    void DispatchPlaySfx(std::string sfxName);
    void DispatchEvent(std::string eventName);
    void ShowView(std::string viewName);
    void ShowPopup(std::string popupName);
    void HidePopup();
};

}  // namespace hospital

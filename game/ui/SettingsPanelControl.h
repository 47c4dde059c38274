#pragma once
// The settings panel's close button hides the panel.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace hospital {

class SettingsPanelControl : public engine::Behaviour {
    ENGINE_TYPE(SettingsPanelControl, engine::Behaviour, "hospital.SettingsPanelControl")
public:
    static void Reflect(engine::TypeBuilder<SettingsPanelControl>& t) {
        t.Method("TurnOffPanel", &SettingsPanelControl::TurnOffPanel);
    }
    void TurnOffPanel() { object().SetActive(false); }
};

}  // namespace hospital

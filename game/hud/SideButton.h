/*
 * Offers three parameterless methods that scene bindings can call by name and passes each one on
 * to a manager singleton. The class keeps no state, and a press does nothing while the manager it
 * needs does not exist.
 */
#pragma once
// The hospital screen's side buttons, bound in the scene to the alert camera's moves.
#include "engine/core/Behaviour.h"
#include "game/hud/AlertManager.h"
#include "game/unlock/ZoneManager.h"

namespace hospital {

class SideButton : public engine::Behaviour {
    ENGINE_TYPE(SideButton, engine::Behaviour, "hospital.SideButton")
public:
    static void Reflect(engine::TypeBuilder<SideButton>& t) {
        t.Method("MoveCamCriticalPatient", &SideButton::MoveCamCriticalPatient)
            .Method("MoveCamMedShelves", &SideButton::MoveCamMedShelves)
            .Method("MoveCamNavi", &SideButton::MoveCamNavi);
    }
    void MoveCamCriticalPatient() {
        if (auto* alerts = AlertManager::Instance()) alerts->MoveCamToCritPatient();
    }
    void MoveCamMedShelves() {
        if (auto* alerts = AlertManager::Instance()) alerts->MoveCamToMedShelf();
    }
    void MoveCamNavi() {
        // ZoneManager picks the target here, so this class needs no room transform of its own.
        if (auto* zones = ZoneManager::Instance()) zones->NaviCam();
    }
};

}  // namespace hospital

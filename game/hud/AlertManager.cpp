#include "game/hud/AlertManager.h"

#include "game/managers/PlayerManager.h"
#include "game/patients/PatientControl.h"

namespace hospital {

void AlertManager::Reflect(engine::TypeBuilder<AlertManager>& t) {
    t.Field("_alertCam", &AlertManager::_alertCam)
        .Field("_alertTarget", &AlertManager::_alertTarget)
        .Field("_critPatientButton", &AlertManager::_critPatientButton)
        .Field("_medShelfButton", &AlertManager::_medShelfButton)
        .Field("_medShelf", &AlertManager::_medShelf)
        .Field("_naviRedDot", &AlertManager::_naviRedDot)
        .Method("MoveCamToCritPatient", &AlertManager::MoveCamToCritPatient)
        .Method("MoveCamToMedShelf", &AlertManager::MoveCamToMedShelf)
        .Method("MoveCamToRoom", &AlertManager::MoveCamToRoom)
        .Method("DeactivateCam", &AlertManager::DeactivateCam)
        .Method("TurnOnRedDot", &AlertManager::TurnOnRedDot);
}

void AlertManager::MoveCamToCritPatient() {
    auto* patient = _critPatient.Get();
    // It may have died and gone back to its pool in the frame the button was pressed.
    if (!patient || !patient->object().activeInHierarchy()) return;
    _alertTarget.Reset(&patient->transform());
    ActivateCam();
}

void AlertManager::MoveCamToMedShelf() {
    _alertTarget = _medShelf;
    ActivateCam();
}

void AlertManager::MoveCamToRoom(engine::Transform* roomTransform) {
    _alertTarget.Reset(roomTransform);
    ActivateCam();
}

void AlertManager::ActivateCam() {
    auto* cam = _alertCam.Get();
    if (!cam) return;
    cam->SetFollow(_alertTarget.Get());
    cam->SetPriority(kAlertPriority);
}

void AlertManager::DeactivateCam() {
    if (auto* cam = _alertCam.Get()) cam->SetPriority(1);
}

void AlertManager::TurnOnRedDot() {
    if (auto* dot = _naviRedDot.Get()) dot->SetActive(true);
}

void AlertManager::Update() {
    auto* cam = _alertCam.Get();
    auto* pm = PlayerManager::Instance();
    // The view goes back to the doctor as soon as he is steered, even when the target is gone.
    if (cam && cam->priority() > 1 && pm && pm->IsControlling()) cam->SetPriority(1);
}

}  // namespace hospital

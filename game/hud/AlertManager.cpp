/*
 * Runs two jobs that share the alert camera and the side buttons. Each frame Update refreshes the
 * critical patient and the medicine button, then drops the camera's priority to 1 if the player is
 * steering. Between frames, button presses choose a target and go through ActivateCam, which makes
 * the camera follow it at kAlertPriority. The patient stored by CriticalPatientStep is the one a
 * later press moves to, so that press relies on the last Update.
 */
#include "game/hud/AlertManager.h"

#include "game/emergency/CritPatientWarning.h"
#include "game/emergency/DeathTimer.h"
#include "game/emergency/ERManager.h"
#include "game/emergency/PatientER.h"
#include "game/managers/PlayerManager.h"
#include "game/patients/PatientControl.h"
#include "game/pharmacy/PharmacyManager.h"

namespace hospital {

namespace {
// Compares with the object's own active flag first, so the per-frame callers do not set the same
// state again every frame.
void Show(engine::Object* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void AlertManager::Reflect(engine::TypeBuilder<AlertManager>& t) {
    t.Field("_alertCam", &AlertManager::_alertCam)
        .Field("_alertTarget", &AlertManager::_alertTarget)
        .Field("_critPatientButton", &AlertManager::_critPatientButton)
        .Field("_critPatientWarning", &AlertManager::_critPatientWarning)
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
    // It may have died (or gone back to its pool) earlier in the frame the button was pressed.
    if (!patient || !patient->object().activeInHierarchy()) return;
    // A patient that is not a PatientER skips this test and is followed as it is; a PatientER must
    // still be critical at the moment of the press.
    if (auto* er = dynamic_cast<PatientER*>(patient); er && !er->IsCritical()) return;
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

// The follow target is set before the priority is raised, so the camera already has its new
// subject when it takes over. Without a camera the chosen target is still remembered in
// _alertTarget.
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

void AlertManager::CriticalPatientStep() {
    auto* er = ERManager::Instance();
    PatientControl* top = er && er->HasCriticalPatient() ? er->TopCriticalPatient() : nullptr;
    // Null is stored too once nobody is critical, which turns a later MoveCamToCritPatient into a
    // no-op.
    if (_critPatient.Get() != top) _critPatient.Reset(top);
    if (top) {
        auto* patientER = dynamic_cast<PatientER*>(top);
        DeathTimer* timer = patientER ? patientER->GetDeathTimer() : nullptr;
        // The time is written only when both the warning and a death timer exist; otherwise the
        // warning keeps its last value, while the button below still follows the patient alone.
        if (auto* warning = _critPatientWarning.Get(); warning && timer) warning->TimeLeft = timer->TimeLeft();
    }
    Show(_critPatientButton.Get(), top != nullptr);
}

void AlertManager::MedShelfStep() {
    auto* pharmacy = PharmacyManager::Instance();
    if (pharmacy && pharmacy->UnlockedPharmacy()) Show(_medShelfButton.Get(), !pharmacy->HasDrugLeft());
}

void AlertManager::Update() {
    CriticalPatientStep();
    MedShelfStep();
    auto* cam = _alertCam.Get();
    auto* pm = PlayerManager::Instance();
    // The view goes back to the doctor as soon as he is steered, even when the target is gone.
    if (cam && cam->priority() > 1 && pm && pm->IsControlling()) cam->SetPriority(1);
}

}  // namespace hospital

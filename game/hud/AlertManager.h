#pragma once
// The hospital screen's alert camera and side-button targets: a side button points the alert
// camera (priority 25, above every shot) at a critical patient, the medicine shelves or a room,
// and the view goes back to the main camera as soon as the player steers again. The red dot of
// the navigation button comes on when a new unlock zone is revealed.
//
// Each frame the critical-patient button shows while the emergency room has a critical patient,
// its fill the top one's time left; once the pharmacy is open the medicine button shows exactly
// while every shelf is empty (while it is locked the button keeps its state).
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/Singleton.h"

namespace hospital {

class CritPatientWarning;
class PatientControl;

class AlertManager : public Singleton<AlertManager> {
    ENGINE_TYPE(AlertManager, Singleton<AlertManager>, "hospital.AlertManager")
public:
    static constexpr int kAlertPriority = 25;
    static void Reflect(engine::TypeBuilder<AlertManager>& t);

    // Only while the critical-patient button is shown; a patient gone from the floor moves nothing.
    void MoveCamToCritPatient();
    void MoveCamToMedShelf();
    void MoveCamToRoom(engine::Transform* roomTransform);
    void ActivateCam();
    void DeactivateCam();
    void TurnOnRedDot();

    PatientControl* CritPatient() const { return _critPatient.Get(); }
    engine::Transform* AlertTarget() const { return _alertTarget.Get(); }

protected:
    void Update() override;

private:
    void CriticalPatientStep();
    void MedShelfStep();

    engine::Ref<engine::VirtualCamera> _alertCam;
    engine::Ref<engine::Transform> _alertTarget;
    engine::Ref<engine::Object> _critPatientButton;
    engine::Ref<CritPatientWarning> _critPatientWarning;
    engine::Ref<PatientControl> _critPatient;
    engine::Ref<engine::Object> _medShelfButton;
    engine::Ref<engine::Transform> _medShelf;
    engine::Ref<engine::Object> _naviRedDot;
};

}  // namespace hospital

#pragma once
// Beside an emergency bed whose patient was healed: waits for a free ward bed, then lets the doctor
// or an emergency-room nurse standing at the bed hook the wheeled top with the patient on.
//
// The hospital's first offer, when no ward bed is free, finishes the ward bed of the emergency
// manager's ForceFreeBed at once and takes it; without any bed to take it keeps asking, and the
// first-delivery shot and key wait for a bed.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/zones/CanvasPop.h"
#include "game/zones/GaugeZone.h"
#include "game/nurses/NurseERControl.h"
#include "game/patients/PatientControl.h"
#include "game/zones/Bed.h"

namespace hospital {

class Bed;
class BedER;
class NurseERControl;
class PatientControl;

class BedAttachZone : public GaugeZone {
    ENGINE_TYPE(BedAttachZone, GaugeZone, "hospital.BedAttachZone")
public:
    static void Reflect(engine::TypeBuilder<BedAttachZone>& t);

    void EnableZone() override;
    void DisableZone() override;
    void PerformGaugeAction() override;
    void SetPatient(PatientControl* patient) { _patient.Reset(patient); }
    void SetNurse(NurseERControl* nurse) { _nurse.Reset(nurse); }

    PatientControl* Patient() const { return _patient.Get(); }
    Bed* DesignatedBed() const { return _designatedBed.Get(); }
    bool CanTransfer() const { return _canTransfer; }
    bool NoMoreBedShown() const { return _noMoreBedCanvas && _noMoreBedCanvas->enabled(); }
    BedER* GetBedER() const { return _bedER.Get(); }

protected:
    void Awake() override;
    void Update() override;
    bool CheckZoneCondition() override;
    void PlayerLeavesZone() override;
    bool CanProcessGauge() override;

private:
    std::string Key(const char* suffix) const;
    void FirstOffer();

    engine::Ref<BedER> _bedER;
    engine::Ref<PatientControl> _patient;
    engine::Ref<engine::ui::Canvas> _zoneCanvas;
    CanvasPop _canvasPop;
    engine::Ref<engine::Object> _attachBed;
    engine::Ref<engine::Transform> _erBedAttachPatientPos;
    engine::Ref<engine::Object> _erBedCollider;
    engine::Ref<NurseERControl> _nurse;
    bool _canTransfer = false;
    bool _bedSearch = true;
    engine::Ref<engine::ui::Canvas> _noMoreBedCanvas;
    engine::Ref<Bed> _designatedBed;
};

}  // namespace hospital

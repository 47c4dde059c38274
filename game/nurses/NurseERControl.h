#pragma once
// An emergency-room nurse: treats patients on emergency beds and pushes a healed patient's
// wheeled bed to the ward bed the attach zone found, lets the patient roll over, sends the
// wheeled bed home and is free again where she stands half a second later.
//
// The emergency manager holds her free list. However her work ends (sent back, her treatment
// stopped in place) she is listed free again.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/emergency/BedDeliverZone.h"
#include "game/nurses/NurseAIControl.h"

namespace hospital {

class BedDeliverZone;

class NurseERControl : public NurseAIControl {
    ENGINE_TYPE(NurseERControl, NurseAIControl, "hospital.NurseERControl")
public:
    static void Reflect(engine::TypeBuilder<NurseERControl>& t);

    void ReturnToPost() override;
    void StopMove() override;
    void StartAttaching();
    void GetAttach(engine::Object& attachment);
    void SetPatientOnAttachment(PatientControl* patient) { _patientOnAttachBed.Reset(patient); }
    void SetBedDeliveryZone(BedDeliverZone* zone) { _bedDeliveryZone.Reset(zone); }
    void ReturnBed();
    void RemoveAttach();
    void DeliverBed();
    void FinishTreatment();
    void OnErUpgrade();

    engine::Object* AttachBed() const { return _attachBed.Get(); }
    PatientControl* PatientOnAttachBed() const { return _patientOnAttachBed.Get(); }
    BedDeliverZone* DeliveryZone() const { return _bedDeliveryZone.Get(); }

    bool IsTransferring = false;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine AlignNurseToZone();
    engine::Routine DelayStopTransferring(float seconds);
    engine::Routine WaitUpdateTargetPos();
    void AddToFreeList();

    engine::Ref<engine::Transform> _attachSlot;
    engine::Ref<engine::Object> _attachBed;
    engine::Ref<PatientControl> _patientOnAttachBed;
    engine::Ref<BedDeliverZone> _bedDeliveryZone;
};

}  // namespace hospital

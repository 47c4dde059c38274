#pragma once
// A transfer nurse: built to push a healed patient's wheeled bed to a ward bed and bring it back.
// She registers herself free with the emergency manager, which never sends her, so in play she
// stays where she was placed; emergency-room nurses move the patients.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/emergency/BedDeliverZone.h"
#include "game/emergency/BedReturnZone.h"
#include "game/nurses/NurseAIControl.h"

namespace hospital {

class BedDeliverZone;
class BedER;
class BedReturnZone;

class NurseTransferControl : public NurseAIControl {
    ENGINE_TYPE(NurseTransferControl, NurseAIControl, "hospital.NurseTransferControl")
public:
    static void Reflect(engine::TypeBuilder<NurseTransferControl>& t);

    void GoToPatientBed(BedER& bed);
    void GetAttach(engine::Object& attachment);
    void SetPatientOnAttachment(PatientControl* patient) { _patientOnAttachment.Reset(patient); }
    void SetBedDeliverZone(BedDeliverZone* zone) { _bedDeliveryZone.Reset(zone); }
    void SetBedReturnZone(BedReturnZone* zone) { _bedReturnZone.Reset(zone); }
    void DeliverBed();
    void ReturnToPost() override;
    void StopMove() override;

    engine::Object* Attachment() const { return _attachment.Get(); }
    PatientControl* PatientOnAttachment() const { return _patientOnAttachment.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine AlignNurseToZone();

    engine::Ref<engine::Transform> _attachSlot;
    engine::Ref<engine::Object> _attachment;
    engine::Ref<PatientControl> _patientOnAttachment;
    engine::Ref<BedDeliverZone> _bedDeliveryZone;
    engine::Ref<BedReturnZone> _bedReturnZone;
};

}  // namespace hospital

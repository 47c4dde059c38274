#pragma once
// At an emergency bed: takes the empty wheeled top back from the doctor (or a nurse) and puts it
// on its frame, which frees the bed. Shown only by scene actions.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/zones/Zone.h"

namespace hospital {

class BedER;
class BedERZone;
class NurseERControl;

class BedReturnZone : public Zone {
    ENGINE_TYPE(BedReturnZone, Zone, "hospital.BedReturnZone")
public:
    static void Reflect(engine::TypeBuilder<BedReturnZone>& t);

    void ReturnBed();
    void NurseReturnBed(NurseERControl& nurse);
    void SetArrow(engine::Object* arrow) { _arrow.Reset(arrow); }

protected:
    void Awake() override;
    bool CheckZoneCondition() override;
    void ProcessZone() override { ReturnBed(); }

private:
    engine::Routine AlignBedToPosition(bool byNurse);
    void RemoveArrow();

    engine::Ref<BedER> _bedER;
    engine::Ref<engine::Transform> _bedReturnPos;
    engine::Ref<engine::Transform> _bedTransform;
    engine::Ref<BedERZone> _bedERZone;
    bool _canProcess = true;
    engine::Ref<engine::Object> _erBedCollider;
    engine::Ref<engine::Object> _arrow;
};

}  // namespace hospital

#pragma once
// The treatment zone of a multi-patient bed: the same rules as a ward bed's zone with the bed's
// group; the doctor needs the standing time before it runs, a nurse keeps it running. One payment
// for the group; every patient gets up.
#include "game/zones/BedZone.h"

namespace hospital {

class BedMultiple;

class BedMultipleZone : public BedZone {
    ENGINE_TYPE(BedMultipleZone, BedZone, "hospital.BedMultipleZone")
public:
    static void Reflect(engine::TypeBuilder<BedMultipleZone>& t);
    void FinishTreatment() override;

protected:
    void Update() override;
    bool CheckZoneCondition() override;
    void PlayerLeavesZone() override;
    bool CanProcessGauge() override;

private:
    engine::Ref<BedMultiple> _bedMultiple;
};

}  // namespace hospital

#pragma once
// At each ward bed: where the doctor brings a patient from the emergency room. Stepping in takes
// control away, moves the doctor onto the zone and rolls the patient onto the ward bed.
//
// The first delivery of a hospital, by the doctor or by a nurse, ends the first-delivery
// onboarding once: the key becomes 1, the line is hidden, stage 1009 and funnel "er_cure" go out.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/zones/Zone.h"

namespace hospital {

class BedDeliverZone : public Zone {
    ENGINE_TYPE(BedDeliverZone, Zone, "hospital.BedDeliverZone")
public:
    static void Reflect(engine::TypeBuilder<BedDeliverZone>& t);

    void EnableZone() override;
    void DisableZone() override;
    void DeliverPatient();
    // True when this delivery was the hospital's first.
    static bool EndFirstDelivery();

    bool CanCreateArrow = false;

protected:
    void Awake() override { DisableZone(); }
    void ProcessZone() override { DeliverPatient(); }

private:
    engine::Ref<engine::Object> _arrow;
};

}  // namespace hospital

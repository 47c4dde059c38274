#pragma once
// The treatment zone of an emergency bed. While somebody treats, the patient's lying timer and a
// critical patient's countdown stand still. A full gauge heals a living patient and keeps him
// lying for a ward bed, lets a pregnant patient leave like a ward patient, or, for a corpse,
// sends for the corpse cleaner. Nurses never clear corpses: one assigned to such a bed is sent
// back.
#include <vector>

#include "engine/core/Ref.h"
#include "game/emergency/BedAttachZone.h"
#include "game/ui/DecorAnimControl.h"
#include "game/zones/BedZone.h"

namespace hospital {

class BedAttachZone;
class BedER;

class BedERZone : public BedZone {
    ENGINE_TYPE(BedERZone, BedZone, "hospital.BedERZone")
public:
    static void Reflect(engine::TypeBuilder<BedERZone>& t);
    BedERZone() { _gaugeTimerMultiplier = 1.f; }

    void FinishTreatment() override;
    void FinishTreatmentAnim();
    BedAttachZone* AttachZone() const { return _bedAttachZone.Get(); }

protected:
    void Start() override;
    void Update() override;
    void ProcessZone() override;
    void PlayerLeavesZone() override;

private:
    BedER* TheBed() const;

    engine::Ref<BedER> _bedER;
    engine::Ref<BedAttachZone> _bedAttachZone;
    std::vector<engine::Ref<DecorAnimControl>> _decorAnimators;
    bool _isNurseActive = false;
};

}  // namespace hospital

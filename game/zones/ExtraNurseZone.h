#pragma once
// Plays the surgery assistants beside a bed along with its treatment: they start when a nurse
// stands at the bed or the doctor treats there, and stop when neither does. It may read the bed
// zone's own collider, so it never shows or hides a volume itself.
#include <vector>

#include "engine/core/Ref.h"
#include "game/zones/Zone.h"

namespace hospital {

class Bed;
class DecorAnimControl;
class NurseExtraControl;

class ExtraNurseZone : public Zone {
    ENGINE_TYPE(ExtraNurseZone, Zone, "hospital.ExtraNurseZone")
public:
    static void Reflect(engine::TypeBuilder<ExtraNurseZone>& t);

    void FinishTreatment();
    bool IsNurseActive() const { return _isNurseActive; }

protected:
    bool CheckZoneCondition() override;
    void ProcessZone() override;
    void PlayerLeavesZone() override;

private:
    engine::Ref<Bed> _bed;
    std::vector<engine::Ref<NurseExtraControl>> _nurses;
    bool _isNurseActive = false;
    engine::Ref<DecorAnimControl> decorAnim;
};

}  // namespace hospital

#pragma once
// The zone of a floor pop-up: a doctor who stops in it (outside bed and unlock zones) opens the
// pop-up's reward offer; he must move and stop again to open it once more.
#include "engine/core/Ref.h"
#include "game/zones/Zone.h"

namespace hospital {

class PopUpReward;

class PopUpZone : public Zone {
    ENGINE_TYPE(PopUpZone, Zone, "hospital.PopUpZone")
public:
    static void Reflect(engine::TypeBuilder<PopUpZone>& t);

protected:
    bool CheckZoneCondition() override;
    void ProcessZone() override;

private:
    engine::Ref<PopUpReward> _popup;
};

}  // namespace hospital

#pragma once
// The floor pad of an upgrade room: standing still on it opens the doctor's or the staff's upgrade
// screen once per visit; the player must move on the pad to open it again.
#include "engine/core/Routine.h"
#include "game/upgrade/UpgradeTypes.h"
#include "game/zones/GaugeZone.h"

namespace hospital {

class UpgradeZone : public GaugeZone {
    ENGINE_TYPE(UpgradeZone, GaugeZone, "hospital.UpgradeZone")
public:
    static void Reflect(engine::TypeBuilder<UpgradeZone>& t);
    void PerformGaugeAction() override;
    void ResetGauge() override;
    bool IsActivated() const { return _isActivated; }

protected:
    void Update() override;
    bool CheckZoneCondition() override;
    void PlayerLeavesZone() override;
    bool CanProcessGauge() override { return !_isActivated; }

private:
    engine::Routine ScaleLabel(float target);
    engine::Ref<engine::ui::Canvas> _zoneCanvas;
    UpgradeSubject upgradeSubject = UpgradeSubject::Player;
    bool _canvasScaled = false;
    bool _isActivated = false;
};

}  // namespace hospital

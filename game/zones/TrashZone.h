#pragma once
// The bin: a doctor who stands in it drops his carried items one by one, the first at once and
// then one every quarter second, until he carries nothing or leaves. Each drop checks again that
// he still carries something.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/zones/CanvasPop.h"
#include "game/zones/GaugeZone.h"

namespace hospital {

class TrashZone : public GaugeZone {
    ENGINE_TYPE(TrashZone, GaugeZone, "hospital.TrashZone")
public:
    static constexpr float kDropInterval = 0.25f;
    static void Reflect(engine::TypeBuilder<TrashZone>& t);

    void ResetGauge() override;
    void SoftResetGauge();
    void PerformGaugeAction() override;

protected:
    void Update() override;
    void PlayerLeavesZone() override;
    bool CanProcessGauge() override;

private:
    engine::Ref<engine::Transform> _trashPoint;
    engine::Ref<engine::ui::Canvas> _zoneCanvas;
    CanvasPop _canvasPop;
};

}  // namespace hospital

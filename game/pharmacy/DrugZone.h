#pragma once
// The medicine pick-up zone: the doctor standing here with room receives a medicine box at once,
// then one every 0.5 s while he stays and has room; a medicine nurse is handed one box on arrival.
// Nothing while the doctor pushes a wheeled bed.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/zones/CanvasPop.h"
#include "game/zones/GaugeZone.h"

namespace hospital {

class NurseMedControl;

class DrugZone : public GaugeZone {
    ENGINE_TYPE(DrugZone, GaugeZone, "hospital.DrugZone")
public:
    static void Reflect(engine::TypeBuilder<DrugZone>& t);

    void NurseGetDrug(NurseMedControl& nurse);
    void SetArrow(engine::Object* arrow) { _arrow.Reset(arrow); }
    void SoftResetGauge();
    void ResetGauge() override;
    void PerformGaugeAction() override;

protected:
    void Update() override;
    bool CheckZoneCondition() override;
    void PlayerLeavesZone() override;
    bool CanProcessGauge() override;

private:
    engine::Object* NewBox();

    engine::Ref<engine::Transform> _medKitSpawnPoint;
    engine::Ref<engine::ui::Canvas> _zoneCanvas;
    CanvasPop _canvasPop;
    engine::Ref<engine::Object> _arrow;
};

}  // namespace hospital

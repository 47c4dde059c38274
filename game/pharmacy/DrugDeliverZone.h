#pragma once
// The restock zone of a shelf: shown while the shelf is empty; the doctor carrying a medicine box
// unloads one and the shelf is refilled when it lands. A medicine nurse unloads hers on arrival;
// a shelf refilled meanwhile takes nothing and she keeps her box.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/zones/CanvasPop.h"
#include "game/zones/GaugeZone.h"

namespace hospital {

class DrugShelf;
class NurseMedControl;

class DrugDeliverZone : public GaugeZone {
    ENGINE_TYPE(DrugDeliverZone, GaugeZone, "hospital.DrugDeliverZone")
public:
    static void Reflect(engine::TypeBuilder<DrugDeliverZone>& t);

    // False when the shelf needs nothing; the nurse then keeps her box.
    bool NurseDeliverDrug(NurseMedControl& nurse);
    void PerformGaugeAction() override;
    bool ZoneShown() const { return _zoneObject && _zoneObject->activeSelf(); }
    DrugShelf* Shelf() const { return _drugShelf.Get(); }

protected:
    void Update() override;
    bool CheckZoneCondition() override;
    void PlayerLeavesZone() override;
    bool CanProcessGauge() override;

private:
    engine::Ref<engine::Transform> _deliverPoint;
    engine::Ref<DrugShelf> _drugShelf;
    engine::Ref<engine::ui::Canvas> _zoneCanvas;
    CanvasPop _canvasPop;
};

}  // namespace hospital

#pragma once
// The pharmacy counter: its gauge sells one drug to the patient at the head of the queue. It runs
// only while a patient stands at the counter and some shelf holds a drug; the pharmacy's upgrade
// speeds it up by a quarter per level. With the automatic cashier bought it sells by itself.
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/zones/CanvasPop.h"
#include "game/zones/GaugeZone.h"

namespace hospital {

class PharmacyZone : public GaugeZone {
    ENGINE_TYPE(PharmacyZone, GaugeZone, "hospital.PharmacyZone")
public:
    static void Reflect(engine::TypeBuilder<PharmacyZone>& t);

    void UnlockPharmacyAI() { _pharmacyAIUnlocked = true; }
    bool PharmacyAIUnlocked() const { return _pharmacyAIUnlocked; }
    void PerformGaugeAction() override;
    bool GaugeShown() const { return _gaugeCanvas && _gaugeCanvas->enabled(); }

protected:
    void Update() override;
    bool CheckZoneCondition() override;
    void PlayerLeavesZone() override;
    bool CanProcessGauge() override;

private:
    engine::Ref<engine::ui::Canvas> _zoneCanvas;
    CanvasPop _canvasPop;
    bool _pharmacyAIUnlocked = false;
};

}  // namespace hospital

#pragma once
// A zone that first fills a gauge and then acts.
//
// It waits until the player has stood in zone volumes for the standing time (the player manager's
// PlayerCanActivateZone). While the condition holds it fills at _gaugeTimerMultiplier per second
// of scaled time; the frame after the gauge reads full, and every later frame while the condition
// holds and the gauge stays full, PerformGaugeAction runs; each action decides when to reset. A
// GAUGE_MAX_TIME of 0 fills on the first processed frame; a multiplier of 0 holds the gauge.
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/zones/Zone.h"

namespace hospital {

class GaugeZone : public Zone {
    ENGINE_TYPE(GaugeZone, Zone, "hospital.GaugeZone")
public:
    static void Reflect(engine::TypeBuilder<GaugeZone>& t);

    // Shows the zone with its gauge only when isGaugeActive.
    void EnableZone(bool isGaugeActive);
    void EnableZone() override;
    void DisableZone() override;

    virtual void ResetGauge();
    virtual void EnableGauge();
    virtual void DisableGauge();
    virtual void PerformGaugeAction() = 0;

    float GaugeTimer() const { return _gaugeTimer; }
    bool IsGaugeFilled() const { return _isGaugeFilled; }
    float FillAmount() const;

    float GAUGE_MAX_TIME = 1.f;  // [Limit: >= 0] [Units: s at multiplier 1]

protected:
    bool CheckZoneCondition() override;
    void ProcessZone() override;
    virtual void ProcessGauge();
    virtual bool CanProcessGauge() { return true; }

    engine::Ref<engine::ui::Canvas> _gaugeCanvas;
    engine::Ref<engine::ui::Image> _gauge;
    float _gaugeTimer = 0.f;
    float _gaugeTimerMultiplier = 1.f;  // [Limit: >= 0]
    bool _isGaugeFilled = false;
};

}  // namespace hospital

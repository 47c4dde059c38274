/*
 * Accumulates scaled time into a gauge and hands over to the derived zone's action once it is
 * full. ProcessZone chooses between filling and acting by _isGaugeFilled, which ProcessGauge sets
 * and ResetGauge clears.
 */
#include "game/zones/GaugeZone.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/SettingsManager.h"

namespace hospital {

void GaugeZone::Reflect(engine::TypeBuilder<GaugeZone>& t) {
    t.Field("_gaugeCanvas", &GaugeZone::_gaugeCanvas)
        .Field("_gauge", &GaugeZone::_gauge)
        .Field("GAUGE_MAX_TIME", &GaugeZone::GAUGE_MAX_TIME)
        .Field("_gaugeTimerMultiplier", &GaugeZone::_gaugeTimerMultiplier)
        .Method("ResetGauge", &GaugeZone::ResetGauge);
}

bool GaugeZone::CheckZoneCondition() {
    auto* pm = PlayerManager::Instance();
    if (!pm || !pm->PlayerCanActivateZone()) return false;
    return Zone::CheckZoneCondition();
}

void GaugeZone::ProcessZone() {
    if (_isGaugeFilled) PerformGaugeAction();
    else ProcessGauge();
}

float GaugeZone::FillAmount() const {
    // The image, when there is one, decides what counts as full; the timer is the fallback.
    if (auto* g = _gauge.Get()) return g->fillAmount();
    if (GAUGE_MAX_TIME <= 0.f) return _gaugeTimer >= 0.f ? 1.f : 0.f;
    return std::clamp(_gaugeTimer / GAUGE_MAX_TIME, 0.f, 1.f);
}

void GaugeZone::ProcessGauge() {
    if (!CanProcessGauge()) return;
    // With a multiplier of 2 and a maximum of 3, a 0.5 s frame adds 1, a third of the gauge.
    _gaugeTimer += _gaugeTimerMultiplier * engine::Time::deltaTime();
    if (auto* g = _gauge.Get()) {
        // A zero maximum fills at once (the image clamps what it is given).
        float amount = GAUGE_MAX_TIME > 0.f ? _gaugeTimer / GAUGE_MAX_TIME : 1.f;
        g->SetFillAmount(amount);
    }
    if (_isPlayerHere && SettingsManager::HapticAllowed()) engine::Haptics::LightTap(0.25f);
    // The exact comparison holds because the amount is clamped to 1.
    if (FillAmount() == 1.f) _isGaugeFilled = true;
}

void GaugeZone::ResetGauge() {
    // Timer, image and flag go back together; an image left full would still make FillAmount
    // report 1.
    _gaugeTimer = 0.f;
    if (auto* g = _gauge.Get()) g->SetFillAmount(0.f);
    _isGaugeFilled = false;
}

void GaugeZone::EnableGauge() {
    if (auto* c = _gaugeCanvas.Get()) c->SetEnabled(true);
}

void GaugeZone::DisableGauge() {
    if (auto* c = _gaugeCanvas.Get()) c->SetEnabled(false);
}

void GaugeZone::EnableZone(bool isGaugeActive) {
    if (isGaugeActive) EnableGauge();
    // The qualified call avoids the virtual EnableZone, which would show the gauge even when
    // isGaugeActive is false.
    Zone::EnableZone();
}

void GaugeZone::EnableZone() {
    EnableGauge();
    Zone::EnableZone();
}

void GaugeZone::DisableZone() {
    DisableGauge();
    Zone::DisableZone();
}

}  // namespace hospital

/*
 * Turns a player's stay on the pad into one event for the doctor's or the staff's upgrade screen,
 * and swells the pad's label meanwhile. The gauge action sets _isActivated, which makes
 * CanProcessGauge refuse until PlayerLeavesZone clears it.
 */
#include "game/upgrade/UpgradeZone.h"

#include <algorithm>

#include "corelib/core/KEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/common/EventsName.h"
#include "game/managers/PlayerManager.h"

namespace hospital {

void UpgradeZone::Reflect(engine::TypeBuilder<UpgradeZone>& t) {
    t.Field("_zoneCanvas", &UpgradeZone::_zoneCanvas).Field("upgradeSubject", &UpgradeZone::upgradeSubject);
}

void UpgradeZone::Update() {
    GaugeZone::Update();
    // _canvasScaled remembers the last size asked for, so one animation starts per arrival or
    // departure instead of one per frame.
    if (_isPlayerHere && !_canvasScaled) {
        _canvasScaled = true;
        StartRoutine(ScaleLabel(1.2f));
    } else if (!_isPlayerHere && _canvasScaled) {
        _canvasScaled = false;
        StartRoutine(ScaleLabel(1.f));
    }
}

bool UpgradeZone::CheckZoneCondition() {
    auto* pm = PlayerManager::Instance();
    // A player who is still steering loses the activation, so crossing the pad does not count as
    // standing on it.
    if (pm && pm->IsControlling()) {
        _playerActivateZone = false;
        return false;
    }
    return GaugeZone::CheckZoneCondition();
}

void UpgradeZone::ResetGauge() {
    GAUGE_MAX_TIME = 0.f;
    GaugeZone::ResetGauge();
}

void UpgradeZone::PerformGaugeAction() {
    // Set before the dispatch, so a listener that runs during it already finds IsActivated true.
    _isActivated = true;
    switch (upgradeSubject) {
        case UpgradeSubject::Staff: nx::corelib::KEvent::Dispatch(EventsName::ON_ENTER_UPGRADE_ROOM_NURSE); break;
        case UpgradeSubject::Player: nx::corelib::KEvent::Dispatch(EventsName::ON_ENTER_UPGRADE_ROOM_PLAYER); break;
        default: engine::Log::Error("upgradeSubject not implemented!"); break;
    }
    if (auto* pm = PlayerManager::Instance()) pm->PlayerResetStandTimer();
}

void UpgradeZone::PlayerLeavesZone() {
    GaugeZone::PlayerLeavesZone();
    ResetGauge();
    _isActivated = false;
}

// Eases out over 0.1 s from the current scale. Going from 1 to 1.2, at 0.05 s t is 0.5 and p is
// 0.75, which gives 1.15.
engine::Routine UpgradeZone::ScaleLabel(float target) {
    auto* canvas = _zoneCanvas.Get();
    if (!canvas) co_return;
    engine::Ref<engine::Transform> label(&canvas->transform());
    const glm::vec3 from = label->localScale();
    float elapsed = 0.f;
    while (true) {
        const float t = std::min(elapsed / 0.1f, 1.f);
        const float p = 1.f - (1.f - t) * (1.f - t);
        // Checked on every pass, because the canvas can be destroyed while the routine waits for
        // the next frame.
        if (!label) co_return;
        label->SetLocalScale(from + (glm::vec3(target) - from) * p);
        if (t >= 1.f) co_return;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

}  // namespace hospital

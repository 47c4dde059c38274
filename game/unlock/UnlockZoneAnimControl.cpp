/*
 * Decides when an unlock's pad becomes visible: at once while the game has not started, or after a
 * delay and with the red dot once it is running.
 */
#include "game/unlock/UnlockZoneAnimControl.h"

#include "game/hud/AlertManager.h"
#include "game/managers/GameManager.h"
#include "game/unlock/UnlockCheck.h"

namespace hospital {

void UnlockZoneAnimControl::Reflect(engine::TypeBuilder<UnlockZoneAnimControl>& t) {
    t.Field("_unlockZone", &UnlockZoneAnimControl::_unlockZone)
        .Field("_delay", &UnlockZoneAnimControl::_delay)
        .Method("Appear", &UnlockZoneAnimControl::Appear);
}

void UnlockZoneAnimControl::Awake() { _unlockCheck.Reset(object().GetComponent<UnlockCheck>()); }

void UnlockZoneAnimControl::Start() {
    // A bought object must not show its pad again. UnlockCheck sets this flag in Awake, so it is
    // read here in Start.
    if (auto* check = _unlockCheck.Get(); check && check->IsFullUnlocked()) return;
    auto* gm = GameManager::Instance();
    if (gm && gm->GameStarted()) {
        StartRoutine(DelayedAppear());
    } else if (auto* zone = _unlockZone.Get()) {
        zone->SetActive(true);
    }
}

void UnlockZoneAnimControl::Appear() { StartRoutine(DelayedAppear()); }

engine::Routine UnlockZoneAnimControl::DelayedAppear() {
    co_await engine::Seconds(_delay);
    // Looked up after the wait, since the pad may be gone by then.
    if (auto* zone = _unlockZone.Get()) zone->SetActive(true);
    if (auto* alerts = AlertManager::Instance()) alerts->TurnOnRedDot();
}

}  // namespace hospital

/*
 * Waking tells the pharmacy manager that the pharmacy is open, then starts a routine that shows
 * the two rooms in turn while the player has no control. UnlockedPharmacy must be read before
 * UnlockPharmacy is called, because it is what stops a second run.
 */
#include "game/unlock/ChairUnlock.h"

#include "game/camera/CameraManager.h"
#include "game/managers/PlayerManager.h"
#include "game/pharmacy/PharmacyManager.h"
#include "game/unlock/UnlockCheck.h"

namespace hospital {

void ChairUnlock::Reflect(engine::TypeBuilder<ChairUnlock>& t) {
    t.Field("_pharmacyUnlockCheck", &ChairUnlock::_pharmacyUnlockCheck)
        .Field("_pharmacyRoom", &ChairUnlock::_pharmacyRoom)
        .Field("_drugRoom", &ChairUnlock::_drugRoom);
}

void ChairUnlock::Awake() {
    auto* pharmacy = PharmacyManager::Instance();
    if (pharmacy && pharmacy->UnlockedPharmacy()) return;
    if (pharmacy) pharmacy->UnlockPharmacy();
    const auto* check = _pharmacyUnlockCheck.Get();
    // A missing check counts as not fully unlocked and gives the 1.55 s wait.
    StartRoutine(OpenRooms(check && check->IsFullUnlocked() ? 0.f : DRUG_ROOM_DELAY));
}

engine::Routine ChairUnlock::OpenRooms(float delay) {
    if (auto* pm = PlayerManager::Instance()) pm->TakeAwayControl();
    if (auto* room = _pharmacyRoom.Get()) room->SetActive(true);
    co_await engine::Seconds(delay);
    if (auto* room = _drugRoom.Get()) room->SetActive(true);
    auto* cameras = CameraManager::Instance();
    // Giving control back while a hold remains would free the player mid-shot.
    if (cameras && cameras->ControlHolds() > 0) co_return;
    if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
}

}  // namespace hospital

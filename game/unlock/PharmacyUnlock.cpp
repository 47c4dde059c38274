/*
 * Waking reports the pharmacy as open to its manager, and shows the rooms only if the unlock check
 * is already fully unlocked. The guard on UnlockedPharmacy comes before UnlockPharmacy, so a later
 * instance stops there. The storage room hint is separate and runs only when DrugRoomOnboarding is
 * called.
 */
#include "game/unlock/PharmacyUnlock.h"

#include "game/hud/ArrowManager.h"
#include "game/hud/UIManager.h"
#include "game/pharmacy/DrugZone.h"
#include "game/pharmacy/PharmacyManager.h"
#include "game/unlock/UnlockCheck.h"

namespace hospital {

void PharmacyUnlock::Reflect(engine::TypeBuilder<PharmacyUnlock>& t) {
    t.Field("_pharmacyUnlockCheck", &PharmacyUnlock::_pharmacyUnlockCheck)
        .Field("_pharmacyRoom", &PharmacyUnlock::_pharmacyRoom)
        .Field("_drugRoom", &PharmacyUnlock::_drugRoom)
        .Field("_drugZone", &PharmacyUnlock::_drugZone)
        .Method("DrugRoomOnboarding", &PharmacyUnlock::DrugRoomOnboarding);
}

void PharmacyUnlock::Awake() {
    auto* pharmacy = PharmacyManager::Instance();
    if (pharmacy && pharmacy->UnlockedPharmacy()) return;
    if (pharmacy) pharmacy->UnlockPharmacy();
    const auto* check = _pharmacyUnlockCheck.Get();
    if (!check || !check->IsFullUnlocked()) return;
    if (auto* room = _pharmacyRoom.Get()) room->SetActive(true);
    if (auto* room = _drugRoom.Get()) room->SetActive(true);
}

// Without the _drugZone transform neither arrow nor text appears. A missing DrugZone component or
// arrow manager costs only the arrow, and the text still shows.
void PharmacyUnlock::DrugRoomOnboarding() {
    auto* at = _drugZone.Get();
    if (!at) return;
    auto* zone = at->object().GetComponent<DrugZone>();
    auto* arrows = ArrowManager::Instance();
    if (zone && arrows) zone->SetArrow(arrows->CreateOptionalArrow(*at));
    if (auto* ui = UIManager::Instance()) ui->DisplayOnboardingText(DRUG_ROOM_ONBOARDING);
}

}  // namespace hospital

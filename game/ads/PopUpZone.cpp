/*
 * CheckZoneCondition accepts only a player who is present, allowed to activate zones and standing
 * still; ProcessZone resets the stand timer and hands _popup to AdController, which opens the
 * offer.
 */
#include "game/ads/PopUpZone.h"

#include "game/ads/AdController.h"
#include "game/ads/PopUpReward.h"
#include "game/managers/PlayerManager.h"

namespace hospital {

void PopUpZone::Reflect(engine::TypeBuilder<PopUpZone>& t) { t.Field("_popup", &PopUpZone::_popup); }

bool PopUpZone::CheckZoneCondition() {
    auto* pm = PlayerManager::Instance();
    return _isPlayerHere && pm && pm->PlayerCanActivateZone() && !pm->IsPlayerMoving() && !pm->IsInBedZone && !pm->IsInUnlockZone;
}

void PopUpZone::ProcessZone() {
    if (auto* pm = PlayerManager::Instance()) pm->PlayerResetStandTimer();
    if (auto* ads = AdController::Instance()) ads->OpenPopUp(_popup.Get());
}

}  // namespace hospital

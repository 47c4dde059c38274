/*
 * Shows an optional arrow while the zone is enabled and turns the doctor's arrival into a handover
 * run by PlayerManager. EndFirstDelivery is static, so a delivery can be counted without going
 * through DeliverPatient.
 */
#include "game/emergency/BedDeliverZone.h"

#include "engine/io/Prefs.h"
#include "game/hud/ArrowManager.h"
#include "game/hud/UIManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/StatController.h"

namespace hospital {

void BedDeliverZone::Reflect(engine::TypeBuilder<BedDeliverZone>& t) { t.Field("CanCreateArrow", &BedDeliverZone::CanCreateArrow); }

void BedDeliverZone::EnableZone() {
    Zone::EnableZone();
    if (CanCreateArrow)
        if (auto* arrows = ArrowManager::Instance()) _arrow.Reset(arrows->CreateOptionalArrow(transform()));
}

void BedDeliverZone::DisableZone() {
    Zone::DisableZone();
    // Awake disables the zone before an arrow exists, so there may be none to remove.
    if (_arrow) {
        if (auto* arrows = ArrowManager::Instance()) arrows->RemoveOptionalArrow(_arrow.Get());
        _arrow.Reset();
    }
}

bool BedDeliverZone::EndFirstDelivery() {
    const std::string key = (LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string()) + "FirstDelivery";
    // A missing key and the 0 written by BedAttachZone both count as not delivered; after the 1
    // below, later calls return false.
    if (engine::Prefs::GetInt(key, 0) == 1) return false;
    engine::Prefs::SetInt(key, 1);
    if (auto* ui = UIManager::Instance()) ui->HideOnboardingText();
    if (auto* stats = StatController::Instance()) {
        stats->SendStageStart(1009);
        stats->SendFunnelStart("er_cure");
    }
    return true;
}

void BedDeliverZone::DeliverPatient() {
    auto* pm = PlayerManager::Instance();
    // Leaving here keeps the first delivery unspent and the zone enabled.
    if (!pm) return;
    pm->TakeAwayControl();
    const bool first = EndFirstDelivery();
    pm->TriggerAlignPlayerToDeliverZone(object(), first);
    DisableZone();
}

}  // namespace hospital

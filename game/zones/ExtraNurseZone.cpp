/*
 * Ties the assistants and the decor animation to the treatment at a bed. ProcessZone starts them
 * and PlayerLeavesZone stops them, with _isNurseActive between the two so that repeated calls
 * start or stop them once.
 */
#include "game/zones/ExtraNurseZone.h"

#include "game/managers/PlayerManager.h"
#include "game/nurses/NurseExtraControl.h"
#include "game/ui/DecorAnimControl.h"
#include "game/zones/Bed.h"

namespace hospital {

void ExtraNurseZone::Reflect(engine::TypeBuilder<ExtraNurseZone>& t) {
    t.Field("_bed", &ExtraNurseZone::_bed)
        .Field("_nurses", &ExtraNurseZone::_nurses)
        .Field("decorAnim", &ExtraNurseZone::decorAnim)
        .Method("FinishTreatment", &ExtraNurseZone::FinishTreatment);
}

bool ExtraNurseZone::CheckZoneCondition() {
    // A nurse at the bed is enough; the player's standing time and treating state are not asked
    // for.
    if (_bed && _bed->IsNurseAIHere) return true;
    auto* pm = PlayerManager::Instance();
    if (!pm || !pm->PlayerCanActivateZone() || !pm->IsPlayerTreating()) return false;
    return Zone::CheckZoneCondition();
}

void ExtraNurseZone::ProcessZone() {
    if (_isNurseActive) return;
    _isNurseActive = true;
    for (auto& n : _nurses)
        if (n) n->StartTreatment();
    if (auto* d = decorAnim.Get()) d->StartTreatment();
}

void ExtraNurseZone::PlayerLeavesZone() {
    _playerActivateZone = false;
    if (_isNurseActive) FinishTreatment();
}

void ExtraNurseZone::FinishTreatment() {
    // Cleared so that the next ProcessZone can start the assistants again.
    _isNurseActive = false;
    for (auto& n : _nurses)
        if (n) n->FinishTreatment();
    if (auto* d = decorAnim.Get()) d->FinishTreatment();
}

}  // namespace hospital

/*
 * Passes the button's level data to the level manager when selected, and switches its parts to the
 * unlocked look on request.
 */
#include "game/map/MapHospitalButton.h"

#include "game/managers/LevelManager.h"

namespace hospital {

void MapHospitalButton::Reflect(engine::TypeBuilder<MapHospitalButton>& t) {
    t.Field("_levelData", &MapHospitalButton::_levelData)
        .Field("_button", &MapHospitalButton::_button)
        .Field("_unlocked", &MapHospitalButton::_unlocked)
        .Field("_locked", &MapHospitalButton::_locked)
        .Field("_order", &MapHospitalButton::_order)
        .Method("SetLevelData", &MapHospitalButton::SetLevelData)
        .Method("UnlockButton", &MapHospitalButton::UnlockButton);
}

void MapHospitalButton::SetLevelData() {
    if (auto* lm = LevelManager::Instance()) lm->SetCurrentLevelData(_levelData.Get());
}

// Works in one direction, as nothing here restores the locked look. Parts that are not assigned
// are skipped, and repeated calls give the same result.
void MapHospitalButton::UnlockButton() {
    Show(_button, true);
    Show(_unlocked, true);
    Show(_order, true);
    Show(_locked, false);
}

}  // namespace hospital

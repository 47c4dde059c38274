/*
 * Switches a building's markers: Lock and Unlock swap its two looks when MapControl calls them,
 * while Start sets the other two markers from the level manager.
 */
#include "game/map/MapHospital.h"

#include "game/managers/LevelManager.h"

namespace hospital {

void MapHospital::Reflect(engine::TypeBuilder<MapHospital>& t) {
    t.Field("_levelData", &MapHospital::_levelData)
        .Field("_unlocked", &MapHospital::_unlocked)
        .Field("_locked", &MapHospital::_locked)
        .Field("_youAreHere", &MapHospital::_youAreHere)
        .Field("_closed", &MapHospital::_closed)
        .Field("CameraAnchor", &MapHospital::_cameraAnchor)
        .Method("Unlock", &MapHospital::Unlock)
        .Method("Lock", &MapHospital::Lock);
}

void MapHospital::Unlock() {
    Show(_unlocked, true);
    Show(_locked, false);
}

void MapHospital::Lock() {
    Show(_unlocked, false);
    Show(_locked, true);
}

void MapHospital::Start() {
    auto* lm = LevelManager::Instance();
    // Without a manager or level data, both markers stay as the scene has them.
    if (!lm || !_levelData) return;
    Show(_youAreHere, _levelData->LevelIndex == lm->LevelIndex());
    // Marks just the next hospital after the highest reached: with 2 reached, hospital 3 shows it
    // and hospital 4 does not.
    Show(_closed, _levelData->LevelIndex == lm->CurrentHighestLevel + 1);
}

}  // namespace hospital

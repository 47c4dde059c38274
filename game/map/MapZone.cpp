/*
 * Opens the map once the player has stayed in the zone long enough, then waits for the player to
 * leave before it can open again.
 */
#include "game/map/MapZone.h"

#include "engine/core/Time.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PlayerManager.h"

namespace hospital {

void MapZone::Reflect(engine::TypeBuilder<MapZone>& t) { t.Field("MAX_TIME", &MapZone::MAX_TIME); }

void MapZone::ProcessZone() {
    if (!_canOpenMap) return;
    // Tested before time is added: with MAX_TIME 1 and frames of 0.25 s, four calls fill the timer
    // and the fifth opens the map.
    if (_timer >= MAX_TIME) {
        _timer = 0.f;
        _canOpenMap = false;
        if (auto* lm = LevelManager::Instance()) lm->OpenMapScene();
        if (auto* pm = PlayerManager::Instance()) pm->TakeAwayControl();
    } else {
        _timer += engine::Time::deltaTime();
    }
}

void MapZone::PlayerLeavesZone() {
    _timer = 0.f;
    _canOpenMap = true;
    Zone::PlayerLeavesZone();
}

engine::Routine MapZone::ReturnControl() {
    co_await engine::Seconds(2.f);
    if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
}

}  // namespace hospital

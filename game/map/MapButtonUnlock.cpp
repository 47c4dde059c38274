/*
 * Hides the map button in hospital 1 and reveals it once, with the stored key marking that this
 * has happened.
 */
#include "game/map/MapButtonUnlock.h"

#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "game/managers/LevelManager.h"
#include "game/managers/StatController.h"
#include "sdk/services/analytics/AnalyticsHelper.h"

namespace hospital {

void MapButtonUnlock::Reflect(engine::TypeBuilder<MapButtonUnlock>& t) { t.Method("UnlockMap", &MapButtonUnlock::UnlockMap); }

void MapButtonUnlock::Awake() {
    auto* lm = LevelManager::Instance();
    auto* parent = object().transform().parent();
    // Only the key's presence counts, not its value. The parent is switched off, which takes this
    // object out of view with it.
    if (lm && lm->LevelIndex() == 1 && !engine::Prefs::HasKey(kMapButtonUnlocked) && parent) parent->object().SetActive(false);
}

void MapButtonUnlock::UnlockMap() {
    if (engine::Prefs::HasKey(kMapButtonUnlocked)) return;
    // Stored before the rest, so later calls return at the top and the funnel and stage events go
    // out a single time.
    engine::Prefs::SetInt(kMapButtonUnlocked, 1);
    if (auto* parent = object().transform().parent()) parent->object().SetActive(true);
    Halvern::DudozaDed::Analytics::AnalyticsHelper::SendFunnel_Start("unlock_map");
    if (auto* stats = StatController::Instance()) stats->SendStageStart(1016);
}

}  // namespace hospital

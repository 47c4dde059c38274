/*
 * Hands prices from six lists to six groups of pads, once, in Awake. Each pair goes through
 * Assign, which matches by index and calls SetCost on the pad. A pad that has not started merely
 * stores that price, and its own start later builds the remaining amount from it, so this has to
 * come first.
 */
#include "game/unlock/UnlockManager.h"

#include "engine/core/Log.h"
#include "game/unlock/UnlockZone.h"

namespace hospital {

void UnlockManager::Reflect(engine::TypeBuilder<UnlockManager>& t) {
    t.Field("_eRUnlockData", &UnlockManager::_eRUnlockData)
        .Field("_eRUnlocksZones", &UnlockManager::_eRUnlocksZones)
        .Field("_mainUnlockData", &UnlockManager::_mainUnlockData)
        .Field("_mainUnlockZones", &UnlockManager::_mainUnlockZones)
        .Field("_nurseUnlockData", &UnlockManager::_nurseUnlockData)
        .Field("_nurseUnlockZones", &UnlockManager::_nurseUnlockZones)
        .Field("_pharmacyUnlockData", &UnlockManager::_pharmacyUnlockData)
        .Field("_pharmacyUnlockZones", &UnlockManager::_pharmacyUnlockZones)
        .Field("_receptionUnlockData", &UnlockManager::_receptionUnlockData)
        .Field("_receptionZones", &UnlockManager::_receptionZones)
        .Field("_nurseAIUnlockData", &UnlockManager::_nurseAIUnlockData)
        .Field("_nurseAIZones", &UnlockManager::_nurseAIZones);
}

void UnlockManager::Awake() {
    Singleton::Awake();
    // The base Awake has to run before this test, and a duplicate stops here so it cannot price
    // the pads a second time.
    if (IsDuplicate()) return;
    Assign("_eRUnlockData", _eRUnlockData.Get(), _eRUnlocksZones);
    Assign("_mainUnlockData", _mainUnlockData.Get(), _mainUnlockZones);
    Assign("_nurseUnlockData", _nurseUnlockData.Get(), _nurseUnlockZones);
    Assign("_pharmacyUnlockData", _pharmacyUnlockData.Get(), _pharmacyUnlockZones);
    Assign("_receptionUnlockData", _receptionUnlockData.Get(), _receptionZones);
    Assign("_nurseAIUnlockData", _nurseAIUnlockData.Get(), _nurseAIZones);
}

void UnlockManager::Assign(const char* name, ScriptableListInt* prices, const Zones& zones) {
    // A group without pads is valid, so its missing list is not reported.
    if (zones.empty()) return;
    const auto* list = prices ? &prices->Value().list : nullptr;
    // A missing list counts as zero prices and takes the same error path as a short one.
    const std::size_t have = list ? list->size() : 0;
    if (have < zones.size())
        engine::Log::Error("UnlockManager on '" + object().name() + "': " + name + " holds " + std::to_string(have) +
                           " prices for " + std::to_string(zones.size()) + " pads; the rest keep their scene price");
    // With 5 pads and 3 prices, pads 0 to 2 are priced. An empty pad reference still uses up its
    // index, so later prices do not shift.
    for (std::size_t i = 0; i < zones.size() && i < have; ++i)
        if (auto* z = zones[i].Get()) z->SetCost((*list)[i]);
}

}  // namespace hospital

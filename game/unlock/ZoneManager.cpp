/*
 * Registers pads in two places: the list that the tour and the cost search walk, and a map of
 * saved keys that serves to spot duplicates. A tour copies the live pads' transforms into the
 * camera manager's list, and _isNaviActive blocks a second tour until NaviEnd has run.
 */
#include "game/unlock/ZoneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/camera/CameraManager.h"
#include "game/unlock/UnlockZone.h"
#include "sdk/foundation/settings/BuildSetting.h"

namespace hospital {

namespace {
std::string PathOf(const engine::Object& o) {
    std::string path = o.name();
    for (auto* p = o.transform().parent(); p; p = p->parent()) path = p->object().name() + "/" + path;
    return "/" + path;
}
}  // namespace

void ZoneManager::Reflect(engine::TypeBuilder<ZoneManager>& t) { t.Method("NaviCam", &ZoneManager::NaviCam); }

void ZoneManager::AddZone(UnlockZone& zone) {
    // The first pad to bring a key keeps it. RemoveZone leaves the map alone, so a pad taken off
    // the list still holds its key while it exists.
    auto [it, fresh] = _keys.try_emplace(zone.NameKey(), &zone);
    if (!fresh && it->second && it->second.Get() != &zone) {
        engine::Log::Error("ZoneManager: unlock pads '" + PathOf(it->second->object()) + "' and '" + PathOf(zone.object()) +
                           "' share the saved key '" + zone.NameKey() + "'; give one of them another name");
    }
    if (std::none_of(_unlockZones.begin(), _unlockZones.end(), [&](auto& z) { return z.Get() == &zone; }))
        _unlockZones.emplace_back(&zone);
}

void ZoneManager::RemoveZone(UnlockZone& zone) {
    // Empty refs are swept out along with the pad itself.
    std::erase_if(_unlockZones, [&](auto& z) { return !z || z.Get() == &zone; });
}

void ZoneManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::N) && Halvern::BuildSetting::IS_DEV()) NaviCam();
}

void ZoneManager::NaviCam() {
    if (_isNaviActive) return;
    auto* cm = CameraManager::Instance();
    if (!cm) return;
    _isNaviActive = true;
    cm->ToBeUnlocked().clear();
    for (auto& z : _unlockZones)
        if (z) cm->ToBeUnlocked().emplace_back(&z->transform());
    // The callback may run after this manager is gone, so it holds a Ref and checks it.
    engine::Ref<ZoneManager> self(this);
    cm->TriggerNaviCam(NAVI_DELAY, NAVI_INTERVAL, [self] {
        if (self) self->StartRoutine(self->NaviEnd());
    });
}

engine::Routine ZoneManager::NaviEnd() {
    co_await engine::Seconds(0.5f);
    _isNaviActive = false;
}

UnlockZone* ZoneManager::GetMostExpensive() {
    UnlockZone* best = nullptr;
    int bestLeft = 0;
    UnlockZone* firstFree = nullptr;
    for (auto& ref : _unlockZones) {
        UnlockZone* z = ref.Get();
        if (!z || z->PlayerActivatingZone()) continue;
        if (!firstFree) firstFree = z;
        // Strictly greater than a start of 0: costs 0, 300, 300 give the first 300, while a list
        // of zeros leaves best null and returns firstFree.
        if (z->CurrentCost() > bestLeft) {
            best = z;
            bestLeft = z->CurrentCost();
        }
    }
    return best ? best : firstFree;
}

}  // namespace hospital

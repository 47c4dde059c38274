#pragma once
// The unlock pads still on sale: they add themselves when they start and leave when unlocked or
// restored as bought. Runs the navigation tour over them and names the most expensive one for the
// ad offers, never one the player is paying into. Two pads whose saved keys would be the same are
// reported when the second one starts.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/Singleton.h"

namespace hospital {

class UnlockZone;

class ZoneManager : public Singleton<ZoneManager> {
    ENGINE_TYPE(ZoneManager, Singleton<ZoneManager>, "hospital.ZoneManager")
public:
    static constexpr float NAVI_DELAY = 0.f;
    static constexpr float NAVI_INTERVAL = 0.75f;
    static void Reflect(engine::TypeBuilder<ZoneManager>& t);

    std::vector<engine::Ref<UnlockZone>>& UnlockZones() { return _unlockZones; }
    void AddZone(UnlockZone& zone);
    void RemoveZone(UnlockZone& zone);
    bool IsNaviActive() const { return _isNaviActive; }

    void NaviCam();
    // None when no pad is on sale or every pad on sale is being paid into.
    UnlockZone* GetMostExpensive();

protected:
    void Update() override;

private:
    engine::Routine NaviEnd();

    std::vector<engine::Ref<UnlockZone>> _unlockZones;
    std::map<std::string, engine::Ref<UnlockZone>> _keys;
    bool _isNaviActive = false;
};

}  // namespace hospital

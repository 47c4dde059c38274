#pragma once
// A patient room's upgrade level and chosen look. Each level is bought on one of the room's unlock
// pads; the chosen option sets the beds' income factor and which decor and bed meshes show. The
// follow-up of an upgrade (the pad's external actions and one sub-progress step) is marked owed
// while the picker is open, so a quit in between still runs it on the next start.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/BoolVariable.h"
#include "engine/fx/ParticleSystem.h"
#include "game/data/OptionData.h"
#include "game/data/ScriptableListUpgradeData.h"

namespace hospital {

class Bed;
class UnlockZone;

class RoomUpgradeCheck : public engine::Behaviour {
    ENGINE_TYPE(RoomUpgradeCheck, engine::Behaviour, "hospital.RoomUpgradeCheck")
public:
    static void Reflect(engine::TypeBuilder<RoomUpgradeCheck>& t);

    int Level() const { return _level; }
    int Option() const { return _option; }
    engine::Transform* RoomRootTransform() const { return _roomRootTransform.Get(); }
    UpgradeLevelData GetUpgradeLevelData(int level) const;

    virtual void UpgradeToLevel(int level);
    virtual void SetLevel(int level);
    virtual void UpdateVisuals();
    virtual void UnlockCheck() {}
    void UpgradeToLevel1() { UpgradeToLevel(1); }
    void UpgradeToLevel2() { UpgradeToLevel(2); }
    void SetUnlockZone(int index);
    void SetOption(int option) { _option = option; }
    void SetOptionAndSave(int option);
    void SetExternalActionAvailability(bool available);
    void UpdateNextZoneRequirement();
    void UpgradeCamera(std::function<void()> next);
    OptionData GetUpgradeData(int level) const;

protected:
    void Start() override;
    std::string Key(const char* suffix) const;
    void ApplyBedsAndDecor();

    std::vector<engine::Ref<UnlockZone>> _upgradeZones;
    std::vector<engine::Ref<Bed>> listBed;
    std::vector<engine::Ref<engine::Object>> listDecor;
    engine::Ref<engine::Transform> _roomRootTransform;
    engine::Ref<engine::ParticleSystem> _upgradeVFX;
    engine::Ref<ScriptableListUpgradeData> _dataRoomUpgrade;
    engine::Ref<engine::BoolVariable> _upgradeEnabled;
    int _level = 0;
    int _option = 0;
    int _unlockZoneIndex = 0;

private:
    engine::Routine UpgradeCameraRoutine(std::function<void()> next);
    bool Enabled() const { return !_upgradeEnabled || _upgradeEnabled->Value(); }
};

}  // namespace hospital

#pragma once
// A nurse's upgrade level, bought through its upgrade zones (zone n - 1 sells level n) and kept
// under the hospital prefix + the parent object's name + "UpgradeCheck". A level that no zone
// sells is refused with an error and changes nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/zones/Zone.h"

namespace hospital {

class NurseAIControl;

class NurseUpgradeCheck : public engine::Behaviour {
    ENGINE_TYPE(NurseUpgradeCheck, engine::Behaviour, "hospital.NurseUpgradeCheck")
public:
    static constexpr const char* kKeySuffix = "UpgradeCheck";
    static void Reflect(engine::TypeBuilder<NurseUpgradeCheck>& t);

    // Bound to the unlock actions of the zone that sells `level` (1 .. zone count).
    void SetLevel(int level);
    void SetLevelLocal(int level);
    int Level() const { return _level; }
    const std::string& KeyName() const { return _keyName; }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<Zone>> _upgradeZones;
    int _level = 0;
    engine::Ref<NurseAIControl> _nurseAIControl;
    std::string _keyName;
};

}  // namespace hospital

#pragma once
// The pharmacy's upgrade level, kept under the hospital prefix + the parent's name +
// "UpgradeCheck". When it wakes it shows the pad that sells the next level and hides those
// already bought; the pharmacy manager adds the level to every restock and to the sale speed.
// A stored level above the number of pads shows the last pad; a negative one changes nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"

namespace hospital {

class PharmacyUpgradeCheck : public engine::Behaviour {
    ENGINE_TYPE(PharmacyUpgradeCheck, engine::Behaviour, "hospital.PharmacyUpgradeCheck")
public:
    static void Reflect(engine::TypeBuilder<PharmacyUpgradeCheck>& t);

    int Level() const { return _level; }
    void SetLevel(int level);
    void UpgradeCamera();

protected:
    void Awake() override;

private:
    std::string BuildKey() const;
    void DisplayZones();
    void Publish();
    engine::Routine UpgradeCameraRoutine();

    std::vector<engine::Ref<engine::Object>> _upgradeZones;  // entry n sells level n + 1
    int _level = -1;
    engine::Ref<engine::Object> _upgradeCam;
    engine::Ref<engine::ParticleSystem> _upgradeVFX;
    std::string _keyName;
};

}  // namespace hospital

#pragma once
// The reveal shot of something that can be bought: queues a camera shot on it that shows the
// object when the camera arrives. Sub-chain entries wait for their main progress; a shot on an
// upgrade that is switched off is dropped. With _activateOnEnable the shot plays once per hospital.
#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/BoolVariable.h"
#include "engine/fx/ParticleSystem.h"

namespace hospital {

class UnlockCheck;

class UnlockCameraDirect : public engine::Behaviour {
    ENGINE_TYPE(UnlockCameraDirect, engine::Behaviour, "hospital.UnlockCameraDirect")
public:
    static void Reflect(engine::TypeBuilder<UnlockCameraDirect>& t);

    engine::Transform* Follow() const { return _follow.Get(); }
    float Delay() const { return _delay; }
    int ZoneNumber() const { return _zoneNumber; }
    bool HasUpgradeEnabled() const { return static_cast<bool>(_upgradeEnabled); }
    engine::BoolVariable* UpgradeEnabled() const { return _upgradeEnabled.Get(); }

    void DirectCam(bool isSub);
    void DirectCamUpgrade(engine::ParticleSystem* upgradeVFX);

protected:
    void OnEnable() override;

private:
    UnlockCheck* Check();

    engine::Ref<engine::Transform> _follow;
    float _orthoSizeOverride = 0.f;
    float _delay = 0.5f;     // [Units: s]
    float _duration = 1.5f;  // [Units: s]
    engine::ActionList _unlockAfterDelayActions;
    engine::ActionList _unlockAfterActions;
    bool _activateOnEnable = false;
    engine::Ref<engine::BoolVariable> _upgradeEnabled;
    engine::Ref<UnlockCheck> _unlockCheck;
    bool _checkLooked = false;
    std::string _nameKey;
    int _zoneNumber = 0;
};

}  // namespace hospital

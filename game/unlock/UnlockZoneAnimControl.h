#pragma once
// Makes a newly revealed pad appear: at once while the hospital is starting, after a short delay
// with the navigation alert dot once it runs. A pad whose thing is bought never appears.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace hospital {

class UnlockCheck;

class UnlockZoneAnimControl : public engine::Behaviour {
    ENGINE_TYPE(UnlockZoneAnimControl, engine::Behaviour, "hospital.UnlockZoneAnimControl")
public:
    static void Reflect(engine::TypeBuilder<UnlockZoneAnimControl>& t);
    void Appear();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine DelayedAppear();

    engine::Ref<engine::Object> _unlockZone;
    float _delay = 0.25f;  // [Units: s]
    engine::Ref<UnlockCheck> _unlockCheck;
};

}  // namespace hospital

#pragma once
// Base of every floor area the player (or a nurse) stands in to make something happen.
//
// Every frame, also while its visible part is hidden, the zone copies its collider's flag and then
// runs ProcessZone when CheckZoneCondition holds, otherwise PlayerLeavesZone. The leave step thus
// runs on every frame the condition is false, so every leave step must be safe to repeat. Force
// disabling only sets a flag that bed zones and the player character honour; the zone keeps
// running. A zone without a collider logs one error and counts the player as absent.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/zones/ZoneCollider.h"

namespace hospital {

class Zone : public engine::Behaviour {
    ENGINE_TYPE(Zone, engine::Behaviour, "hospital.Zone")
public:
    static void Reflect(engine::TypeBuilder<Zone>& t);

    bool PlayerActivatingZone() const { return _isPlayerHere && _playerActivateZone; }
    bool IsPlayerHere() const { return _isPlayerHere; }
    bool IsZoneForcedDisable() const { return _isZoneForcedDisable; }
    void ForceDisableZone() { _isZoneForcedDisable = true; }
    void ForceEnableZone() { _isZoneForcedDisable = false; }

    // Shows the visible part (floor marker with the trigger volume).
    virtual void EnableZone();
    // Hides it and clears the collider's flag: from the next frame the leave step runs.
    virtual void DisableZone();

    ZoneCollider* Collider() const { return _zoneCollider.Get(); }
    engine::Object* ZoneObject() const { return _zoneObject.Get(); }
    // The price of standing here; only pay-to-unlock zones have one.
    virtual int Cost() const { return 0; }

protected:
    void Update() override;
    virtual bool CheckZoneCondition();
    virtual void ProcessZone() = 0;
    virtual void PlayerLeavesZone();

    engine::Ref<engine::Object> _zoneObject;
    engine::Ref<ZoneCollider> _zoneCollider;
    bool _isPlayerHere = false;
    bool _playerActivateZone = false;
    bool _isZoneForcedDisable = false;

private:
    bool _reportedMissingCollider = false;
};

}  // namespace hospital

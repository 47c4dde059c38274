/*
 * Turns the collider's answer into one call per frame, ProcessZone or PlayerLeavesZone, which
 * subclasses override. _isPlayerHere is refreshed before the condition is asked, so both steps see
 * this frame's value.
 */
#include "game/zones/Zone.h"

#include "engine/core/Log.h"

namespace hospital {

void Zone::Reflect(engine::TypeBuilder<Zone>& t) {
    t.Field("_zoneObject", &Zone::_zoneObject)
        .Field("_zoneCollider", &Zone::_zoneCollider)
        .Method("EnableZone", &Zone::EnableZone)
        .Method("DisableZone", &Zone::DisableZone)
        .Method("ForceDisableZone", &Zone::ForceDisableZone)
        .Method("ForceEnableZone", &Zone::ForceEnableZone);
}

void Zone::Update() {
    if (auto* collider = _zoneCollider.Get()) {
        _isPlayerHere = collider->IsPlayerHere();
    } else {
        if (!_reportedMissingCollider) {
            // Update runs every frame; the flag keeps the error to one line per zone.
            _reportedMissingCollider = true;
            engine::Log::Error("Zone '" + object().name() + "' has no zone collider");
        }
        _isPlayerHere = false;
    }
    if (CheckZoneCondition()) ProcessZone();
    else PlayerLeavesZone();
}

bool Zone::CheckZoneCondition() {
    // Only set here; clearing is left to the leave step, so an override of PlayerLeavesZone has to
    // do it too.
    if (_isPlayerHere) _playerActivateZone = true;
    return _isPlayerHere;
}

void Zone::PlayerLeavesZone() { _playerActivateZone = false; }

void Zone::EnableZone() {
    if (auto* o = _zoneObject.Get()) o->SetActive(true);
}

void Zone::DisableZone() {
    if (auto* o = _zoneObject.Get()) o->SetActive(false);
    // Update keeps running while the object is hidden, and bodies left in the collider's list
    // could still count as present.
    if (auto* c = _zoneCollider.Get()) c->PlayerNotHere();
}

}  // namespace hospital

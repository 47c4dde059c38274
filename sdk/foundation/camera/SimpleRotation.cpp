/*
 * Reads the local Euler angles once in Start, then adds speed times frame time to that copy and
 * writes it back, overwriting rotations set elsewhere while it spins.
 */
#include "sdk/foundation/camera/SimpleRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Halvern {

void SimpleRotation::Start() {
    _rot = transform().localEulerAngles();
    _enableRot = (_x || _y || _z) && (_speedX != 0.f || _speedY != 0.f || _speedZ != 0.f);
}

void SimpleRotation::Update() {
    if (!_enableRot) return;
    const float dt = engine::Time::deltaTime();
    if (_x) _rot.x += _speedX * dt;
    if (_y) _rot.y += _speedY * dt;
    if (_z) _rot.z += _speedZ * dt;
    transform().SetLocalEulerAngles(_rot);
}

}  // namespace Halvern

/*
 * Times an object's return to its pool: Awake records the local pose, each enable may restore it
 * and starts the countdown, and disabling stops that countdown.
 */
#include "corelib/utils/AutoRecycle.h"

#include "corelib/pool/KPool.h"

namespace Vellmark::Utils {

void AutoRecycle::Awake() {
    _transform = &transform();
    _initialPos = _transform->localPosition();
    _initialScale = _transform->localScale();
    _initialQuat = _transform->localRotation();
}

void AutoRecycle::OnEnable() {
    // The pose is restored before the lifetime check, so objects with a negative lifetime are
    // reset too.
    if (resetPos) {
        _transform->SetLocalPosition(_initialPos);
        _transform->SetLocalRotation(_initialQuat);
        _transform->SetLocalScale(_initialScale);
    }
    if (lifeTimeSecs < 0.f) return;
    // Stopping a countdown still under way keeps a single return pending.
    if (_routine.IsRunning()) StopRoutine(_routine);
    _routine = StartRoutine(ReturnLater(lifeTimeSecs));
}

void AutoRecycle::OnDisable() {
    if (_routine.IsRunning()) StopRoutine(_routine);
    _routine = {};
}

engine::Routine AutoRecycle::ReturnLater(float seconds) {
    co_await engine::Seconds(seconds);
    if (!nx::corelib::KPool::Return(&object())) object().SetActive(false);
}

}  // namespace Vellmark::Utils


/*
 * DirectCam filters the request, then queues a shot whose callbacks activate the object and run
 * its two action lists; without a camera manager it does both directly. The object may be inactive
 * when DirectCam is called, since the shot is what activates it. DirectCamUpgrade queues a similar
 * shot that only plays an effect and skips those filters.
 */
#include "game/unlock/UnlockCameraDirect.h"

#include "engine/io/Prefs.h"
#include "game/camera/CameraManager.h"
#include "game/managers/LevelManager.h"
#include "game/unlock/ProgressionManager.h"
#include "game/unlock/UnlockCheck.h"

namespace hospital {

void UnlockCameraDirect::Reflect(engine::TypeBuilder<UnlockCameraDirect>& t) {
    t.Field("_follow", &UnlockCameraDirect::_follow)
        .Field("_orthoSizeOverride", &UnlockCameraDirect::_orthoSizeOverride)
        .Field("_delay", &UnlockCameraDirect::_delay)
        .Field("_duration", &UnlockCameraDirect::_duration)
        .Field("_unlockAfterDelayActions", &UnlockCameraDirect::_unlockAfterDelayActions)
        .Field("_unlockAfterActions", &UnlockCameraDirect::_unlockAfterActions)
        .Field("_activateOnEnable", &UnlockCameraDirect::_activateOnEnable)
        .Field("_upgradeEnabled", &UnlockCameraDirect::_upgradeEnabled)
        .Field("_zoneNumber", &UnlockCameraDirect::_zoneNumber)
        .Method("DirectCam", &UnlockCameraDirect::DirectCam)
        .Method("DirectCamUpgrade", &UnlockCameraDirect::DirectCamUpgrade);
}

// Looks the component up once and remembers a null result too, so an UnlockCheck added after the
// first call is not found.
UnlockCheck* UnlockCameraDirect::Check() {
    if (!_checkLooked) {
        _checkLooked = true;
        _unlockCheck.Reset(object().GetComponent<UnlockCheck>());
    }
    return _unlockCheck.Get();
}

void UnlockCameraDirect::OnEnable() {
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    const auto* parent = object().transform().parent();
    // The parent's name keeps objects with the same name under different parents apart.
    _nameKey = prefix + object().name() + (parent ? parent->object().name() : std::string());
    if (_activateOnEnable && !engine::Prefs::HasKey(_nameKey + "DirectCam")) {
        // Stored before the shot is requested, because the shot activates this object: if that
        // enables it again, the key is found and no second shot is queued.
        engine::Prefs::SetInt(_nameKey + "DirectCam", 1);
        DirectCam(false);
    }
}

void UnlockCameraDirect::DirectCam(bool isSub) {
    // If the check requires main index 3, a sub entry is dropped at main progress 2 and passes at
    // 3, and only when isSub is true. Other entries ignore isSub.
    if (auto* check = Check(); check && check->IsSubProgress()) {
        auto* pm = ProgressionManager::Instance();
        if (!isSub || !pm || pm->MainProgress() < check->MainUnlockIndexRequired()) return;
    }
    // With no variable assigned the shot goes ahead.
    if (auto* enabled = _upgradeEnabled.Get(); enabled && !enabled->Value()) return;
    auto* cm = CameraManager::Instance();
    if (!cm) {
        // Without a camera rig the object is shown at once.
        object().SetActive(true);
        _unlockAfterDelayActions.Invoke();
        _unlockAfterActions.Invoke();
        return;
    }
    // The callbacks run later, when the object may be gone, so they hold a Ref and test it instead
    // of using this.
    engine::Ref<UnlockCameraDirect> self(this);
    // An override of 0 means no override and gives an orthographic size of 10.
    cm->AddFreeCamQueue(DirectCamera(
        _follow.Get(), _orthoSizeOverride == 0.f ? 10.f : _orthoSizeOverride, _delay, _duration,
        [self] {
            if (!self) return;
            self->object().SetActive(true);
            self->_unlockAfterDelayActions.Invoke();
        },
        [self] {
            if (self) self->_unlockAfterActions.Invoke();
        },
        0.f, {}));
}

// The size is fixed at 10 here, whatever the override. Without a camera manager the effect does
// not play.
void UnlockCameraDirect::DirectCamUpgrade(engine::ParticleSystem* upgradeVFX) {
    auto* cm = CameraManager::Instance();
    if (!cm) return;
    // Held as a Ref for the same reason as in DirectCam: the effect may be destroyed before the
    // callback runs.
    engine::Ref<engine::ParticleSystem> vfx(upgradeVFX);
    cm->AddFreeCamQueue(DirectCamera(_follow.Get(), 10.f, _delay, _duration, {}, {}, 0.5f, [vfx] {
        if (vfx) vfx->Play();
    }));
}

}  // namespace hospital

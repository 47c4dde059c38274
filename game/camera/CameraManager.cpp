/*
 * The camera flows are coroutines that aim a virtual camera, raise its priority so that it goes
 * live, wait, and drop the priority to 1 again. Flows that lock the player share the counter
 * _controlHolds, so one that ends does not unlock a player another still holds. Free cameras are
 * shared through _busyCams: each TakeFreeCam needs a ReleaseFreeCam when its shot ends, or the
 * camera stays lost to later shots. Queued shots chain themselves, since ActivateFreeCam ends in
 * TriggerFreeCamQueue, which starts the next shot or releases control.
 */
#include "game/camera/CameraManager.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/CameraBrain.h"
#include "engine/core/MathUtil.h"
#include "game/managers/PlayerManager.h"
#include "game/stars/UpdateLevelProgress.h"

namespace hospital {

namespace {
void Run(const std::function<void()>& action) {
    if (action) action();
}
}  // namespace

void CameraManager::Reflect(engine::TypeBuilder<CameraManager>& t) {
    t.Field("_cam", &CameraManager::_cam)
        .Field("_mainCam", &CameraManager::_mainCam)
        .Field("_openGameCams", &CameraManager::_openGameCams)
        .Field("_firstNurseCam", &CameraManager::_firstNurseCam)
        .Field("_freeCams", &CameraManager::_freeCams)
        .Method("TriggerOpenGameCam", &CameraManager::TriggerOpenGameCam)
        .Method("TurnOffFirstSpawnCam", &CameraManager::TurnOffFirstSpawnCam)
        .Method("TurnOffFirstNurseCam", &CameraManager::TurnOffFirstNurseCam);
}

// ---- Control ----

void CameraManager::TakeControl() {
    ++_controlHolds;
    if (auto* pm = PlayerManager::Instance()) pm->TakeAwayControl();
}

void CameraManager::ReleaseControl() {
    // Two overlapping flows raise the count to 2: the first release leaves 1 and returns early,
    // the second reaches 0 and gives control back. A release at zero also gives control back, so a
    // callback can still do so after its flow has dropped the hold.
    if (_controlHolds > 0) --_controlHolds;
    if (_controlHolds > 0) return;
    if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
}

// ---- Free cameras ----

engine::VirtualCamera* CameraManager::GetNextFreeCam() {
    const int n = static_cast<int>(_freeCams.size());
    // The search starts at the slot after the last one handed out and visits each slot once: with
    // three cameras and index 2 the order is 2, 0, 1. An empty list skips the loop, so the modulo
    // never sees zero.
    for (int tried = 0; tried < n; ++tried) {
        engine::VirtualCamera* cam = _freeCams[static_cast<std::size_t>(_freeCamIndex)].Get();
        _freeCamIndex = (_freeCamIndex + 1) % n;
        if (cam && std::find(_busyCams.begin(), _busyCams.end(), cam) == _busyCams.end()) return cam;
    }
    return nullptr;
}

// The camera is marked busy in the same step that finds it, with no wait between, so two waiting
// shots cannot take the same one. The caller's reference must outlive the wait; callers here pass
// a local of their own coroutine.
engine::Routine CameraManager::TakeFreeCam(engine::Ref<engine::VirtualCamera>& out) {
    engine::VirtualCamera* cam = GetNextFreeCam();
    while (!cam) {
        co_await engine::NextFrame();
        cam = GetNextFreeCam();
    }
    _busyCams.push_back(cam);
    out.Reset(cam);
}

void CameraManager::ReleaseFreeCam(engine::VirtualCamera* cam) { std::erase(_busyCams, cam); }

// ---- Tours ----

void CameraManager::TriggerOpenGameCam() { TriggerNaviCam(OPEN_CAM_DELAY, OPEN_CAM_INTERVAL, {}); }

void CameraManager::TriggerNaviCam(float delay, float interval, std::function<void()> endCallback) {
    StartRoutine(NaviCam(delay, interval, std::move(endCallback)));
}

engine::Routine CameraManager::NaviCam(float delay, float interval, std::function<void()> endCallback) {
    TakeControl();
    co_await engine::Seconds(delay);
    const int cams = static_cast<int>(_openGameCams.size());
    for (std::size_t i = 0; cams > 0 && i < _toBeUnlocked.size(); ++i) {
        if (auto* cam = _openGameCams[static_cast<std::size_t>(_openCamIndex)].Get()) {
            cam->SetFollow(_toBeUnlocked[i].Get());
            // Priorities climb 20, 21, 22 along the tour, so each new camera outranks the one
            // before, which is lowered only when the tour ends.
            cam->SetPriority(20 + static_cast<int>(i));
        }
        _openCamIndex = (_openCamIndex + 1) % cams;
        // With two or more cameras, the next one gets its target an interval before it goes live.
        if (i + 1 < _toBeUnlocked.size())
            if (auto* next = _openGameCams[static_cast<std::size_t>(_openCamIndex)].Get()) next->SetFollow(_toBeUnlocked[i + 1].Get());
        co_await engine::Seconds(interval);
    }
    for (auto& cam : _openGameCams)
        if (cam) cam->SetPriority(1);
    ReleaseControl();
    Run(endCallback);
}

// ---- The shot queue ----

void CameraManager::AddFreeCamQueue(DirectCamera nextCam) {
    // One hold covers a whole run of shots: it is taken when the idle queue wakes and released
    // once the queue is found empty. A shot added in between only joins the line.
    if (!_isFreeCamActive) TakeControl();
    _camQueue.push_back(std::move(nextCam));
    if (!_isFreeCamActive) {
        _isFreeCamActive = true;
        TriggerFreeCamQueue();
    }
}

void CameraManager::TriggerFreeCamQueue() {
    if (!_camQueue.empty()) {
        DirectCamera next = std::move(_camQueue.front());
        _camQueue.pop_front();
        StartRoutine(ActivateFreeCam(std::move(next)));
        return;
    }
    _isFreeCamActive = false;
    ReleaseControl();
    // A star reward that came during the shots shows now.
    if (auto* stars = UpdateLevelProgress::Instance()) stars->OnLevelUpdate(0);
}

engine::Routine CameraManager::ActivateFreeCam(DirectCamera shot) {
    engine::Ref<engine::VirtualCamera> cam;
    co_await TakeFreeCam(cam);
    if (cam) {
        cam->SetFollow(shot.Follow.Get());
        cam->SetOrthographicSize(shot.OrthoSize);
    }
    // With Delay 1, BetweenDelay 2 and Duration 3, counted from getting a camera, the shot is live
    // from 1 s to 6 s, BetweenActions runs at 3 s and AfterUnlockActions at 6 s.
    co_await engine::Seconds(shot.Delay);
    if (cam) cam->SetPriority(20);
    Run(shot.AfterDelayActions);
    co_await engine::Seconds(shot.BetweenDelay);
    Run(shot.BetweenActions);
    co_await engine::Seconds(shot.Duration);
    if (cam) cam->SetPriority(1);
    ReleaseFreeCam(cam.Get());
    // This runs before the queue moves on, so a shot that the action adds follows directly,
    // without control being given back in between.
    Run(shot.AfterUnlockActions);
    TriggerFreeCamQueue();
}

// ---- Delayed and held shots ----

void CameraManager::TriggerFirstSpawnDelayCam(engine::Transform* follow, float delay, float duration,
                                              std::function<void()> callback) {
    TakeControl();
    StartRoutine(DelayCam(engine::Ref<engine::Transform>(follow), delay, duration, std::move(callback)));
}

engine::Routine CameraManager::DelayCam(engine::Ref<engine::Transform> follow, float delay, float duration,
                                        std::function<void()> callback) {
    engine::Ref<engine::VirtualCamera> cam;
    co_await TakeFreeCam(cam);
    if (cam) cam->SetFollow(follow.Get());
    co_await engine::Seconds(delay);
    if (cam) cam->SetPriority(20);
    co_await engine::Seconds(duration);
    if (cam) cam->SetPriority(1);
    ReleaseFreeCam(cam.Get());
    // With a callback, the callback decides when control comes back; the hold ends either way.
    if (callback) {
        if (_controlHolds > 0) --_controlHolds;
        callback();
    } else {
        ReleaseControl();
    }
}

void CameraManager::TriggerFirstSpawnERCam(engine::Transform* follow, std::function<void()> nextAction, bool isUpgrade) {
    // While a focus is running, a plain one is dropped together with its nextAction; an upgrade
    // focus is let through.
    if (_isFocusingUpgradeView && !isUpgrade) return;
    _isFocusingUpgradeView = true;
    TakeControl();
    StartRoutine(FirstSpawnERCam(engine::Ref<engine::Transform>(follow), std::move(nextAction), isUpgrade));
}

engine::Routine CameraManager::FirstSpawnERCam(engine::Ref<engine::Transform> follow, std::function<void()> nextAction,
                                               bool isUpgrade) {
    // Clearing the flag here keeps an earlier TurnOffFirstSpawnCam from ending this focus at once.
    // The flag is shared, so one call can end more than one waiting focus.
    _firstSpawnCamTrigger = false;
    engine::Ref<engine::VirtualCamera> cam;
    co_await TakeFreeCam(cam);
    if (cam) {
        cam->SetFollow(follow.Get());
        cam->SetOrthographicSize(isUpgrade ? 16.f : 10.f);
        cam->SetPriority(20);
        if (isUpgrade) {
            cam->transform().SetRotation(engine::Mathf::Euler(45.f, 0.f, 0.f));
            if (auto* body = cam->followBody()) body->followOffset = glm::vec3(0.f, -5.f, 0.f);
        }
    }
    co_await engine::Until([this] { return _firstSpawnCamTrigger; });
    if (cam) {
        cam->SetPriority(1);
        if (isUpgrade) {
            // The camera goes back to the shared pool, so the upgrade view's rotation and offset
            // are replaced before other shots use it.
            cam->transform().SetRotation(engine::Mathf::Euler(45.f, 45.f, 0.f));
            if (auto* body = cam->followBody()) body->followOffset = glm::vec3(0.f);
        }
    }
    ReleaseFreeCam(cam.Get());
    // Any focus that ends lets the next one in, an upgrade focus too.
    _isFocusingUpgradeView = false;
    // The next action decides when control comes back; this flow's hold ends here.
    if (_controlHolds > 0) --_controlHolds;
    Run(nextAction);
}

void CameraManager::TriggerFirstNurseCam() { StartRoutine(FirstNurseCam()); }

engine::Routine CameraManager::FirstNurseCam() {
    _firstNurseCamTrigger = false;
    // At 19 this camera stays below shots and focuses at 20, which can therefore show over it.
    if (_firstNurseCam) _firstNurseCam->SetPriority(19);
    co_await engine::Until([this] { return _firstNurseCamTrigger; });
    if (_firstNurseCam) _firstNurseCam->SetPriority(1);
}

// ---- Main camera reset ----

void CameraManager::PlayerUnlockResetPos(std::function<void()> resetPos) { StartRoutine(MainCamReset(std::move(resetPos))); }

engine::Routine CameraManager::MainCamReset(std::function<void()> resetPos) {
    engine::Ref<engine::VirtualCamera> main = _mainCam;
    engine::Ref<engine::Transform> follow(main ? main->follow() : nullptr);
    // The main camera lets go of its target a frame before resetPos runs, so it does not track
    // what that callback moves; the target was saved above to be restored at the end.
    if (main) main->SetFollow(nullptr);
    co_await engine::NextFrame();
    Run(resetPos);
    // The doctor is followed again once another camera is live, or after a second at most.
    float waited = 0.f;
    while (main && main->IsLive() && waited < 1.f) {
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (main) main->SetFollow(follow.Get());
}

}  // namespace hospital

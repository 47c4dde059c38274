#pragma once
// Directs the hospital's virtual cameras: tours over targets, a queue of directed shots, delayed
// follow shots, held focus shots, the first-nurse shot and the main camera's reset. Shots take
// the doctor's control away; it comes back when the last shot or tour that took it has ended.
//
// Free cameras are handed out in turn, skipping those still carrying a shot, so overlapping shots
// never share one; a shot that finds every free camera busy waits for one. Priorities: tours
// 20 + i, shots and focus 20, the first-nurse camera 19; 1 when a shot ends.
#include <deque>
#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/camera/DirectCamera.h"
#include "game/common/Singleton.h"

namespace hospital {

class CameraManager : public Singleton<CameraManager> {
    ENGINE_TYPE(CameraManager, Singleton<CameraManager>, "hospital.CameraManager")
public:
    static constexpr float OPEN_CAM_DELAY = 0.5f;
    static constexpr float OPEN_CAM_INTERVAL = 1.25f;
    static void Reflect(engine::TypeBuilder<CameraManager>& t);

    engine::Camera* Cam() const { return _cam.Get(); }
    std::vector<engine::Ref<engine::Transform>>& ToBeUnlocked() { return _toBeUnlocked; }
    bool IsFreeCamActive() const { return _isFreeCamActive; }
    void SetControlLocked(bool locked) { _controlLocked = locked; }
    bool ControlLockedNow() const { return _controlLocked; }
    int ControlHolds() const { return _controlHolds; }

    void TriggerOpenGameCam();
    void TriggerNaviCam(float delay, float interval, std::function<void()> endCallback);
    void AddFreeCamQueue(DirectCamera nextCam);
    void TriggerFirstSpawnDelayCam(engine::Transform* follow, float delay, float duration, std::function<void()> callback);
    void TriggerFirstSpawnERCam(engine::Transform* follow, std::function<void()> nextAction, bool isUpgrade);
    void TurnOffFirstSpawnCam() { _firstSpawnCamTrigger = true; }
    void TriggerFirstNurseCam();
    void TurnOffFirstNurseCam() { _firstNurseCamTrigger = true; }
    void PlayerUnlockResetPos(std::function<void()> resetPos);

    // Control held by a flow of this manager; given back when the last hold ends.
    void TakeControl();
    void ReleaseControl();

private:
    engine::Routine NaviCam(float delay, float interval, std::function<void()> endCallback);
    void TriggerFreeCamQueue();
    engine::Routine ActivateFreeCam(DirectCamera cam);
    engine::Routine DelayCam(engine::Ref<engine::Transform> follow, float delay, float duration, std::function<void()> callback);
    engine::Routine FirstSpawnERCam(engine::Ref<engine::Transform> follow, std::function<void()> nextAction, bool isUpgrade);
    engine::Routine FirstNurseCam();
    engine::Routine MainCamReset(std::function<void()> resetPos);
    // Waits for a free camera that carries no shot and marks it busy.
    engine::Routine TakeFreeCam(engine::Ref<engine::VirtualCamera>& out);
    void ReleaseFreeCam(engine::VirtualCamera* cam);
    engine::VirtualCamera* GetNextFreeCam();

    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::VirtualCamera> _mainCam;
    std::vector<engine::Ref<engine::VirtualCamera>> _openGameCams;  // [Limit: at least one]
    int _openCamIndex = 0;
    std::vector<engine::Ref<engine::Transform>> _toBeUnlocked;
    bool _firstSpawnCamTrigger = false;
    bool _isFocusingUpgradeView = false;
    engine::Ref<engine::VirtualCamera> _firstNurseCam;
    bool _firstNurseCamTrigger = false;
    bool _controlLocked = false;
    std::vector<engine::Ref<engine::VirtualCamera>> _freeCams;  // [Limit: at least one]
    int _freeCamIndex = 0;
    std::vector<const engine::VirtualCamera*> _busyCams;
    bool _isFreeCamActive = false;
    std::deque<DirectCamera> _camQueue;
    int _controlHolds = 0;
};

}  // namespace hospital

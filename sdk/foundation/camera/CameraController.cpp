/*
 * Resolves string keys to camera poses and curves through index maps, then either places the main
 * camera at once or starts a routine that blends it there over several frames. Both public moves
 * build the maps themselves, so they also work before Awake has run. They share _coMoveTo, the
 * handle of the running blend, and stop that blend before they change the camera.
 */
#include "sdk/foundation/camera/CameraController.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Halvern {

void CameraController::Awake() { BuildSets(); }

void CameraController::BuildSets() {
    // The maps are filled on the first call only, so entries added to the lists later are not
    // found by key. With duplicate keys the last one wins: "A", "B", "A" leaves "A" at index 2.
    if (_setsBuilt) return;
    _setsBuilt = true;
    for (std::size_t i = 0; i < _cameraInfos.size(); ++i) _cameraInfoSet[_cameraInfos[i].Key] = i;
    for (std::size_t i = 0; i < _curveInfos.size(); ++i) _curveInfoSet[_curveInfos[i].Key] = i;
}

const CameraController::CameraData* CameraController::GetCameraInfo(const std::string& key) const {
    auto it = _cameraInfoSet.find(key);
    // The index is checked against the list again because the list is public and may have shrunk
    // since the maps were built. The pointer returned points into the vector and is valid only
    // until that vector changes.
    return it == _cameraInfoSet.end() || it->second >= _cameraInfos.size() ? nullptr : &_cameraInfos[it->second];
}

const CameraController::CurveData* CameraController::GetCurve(const std::string& type) const {
    auto it = _curveInfoSet.find(type);
    return it == _curveInfoSet.end() || it->second >= _curveInfos.size() ? nullptr : &_curveInfos[it->second];
}

void CameraController::CameraMoveToImmediate(const std::string& cameraKey) {
    BuildSets();
    const CameraData* data = GetCameraInfo(cameraKey);
    if (!data) {
        engine::Log::Error(
            "[Briarmoor.SimpleCameraController.CameraMoveToImmediate] 해당 키 의 카메라 정보를 찾을 수 없습니다. " +
            cameraKey);
        return;
    }
    // An unknown key has already returned and leaves a running move alone; from here on the move
    // is ended, even if there turns out to be no camera or pose.
    if (_coMoveTo.IsRunning()) StopRoutine(_coMoveTo);
    _coMoveTo = {};
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* pose = data->InfoCollector ? &data->InfoCollector->transform() : data->Transform.Get();
    if (!camera || !pose) return;
    camera->transform().SetPositionAndRotation(pose->position(), pose->rotation());
    if (data->InfoCollector) camera->SetFieldOfView(data->InfoCollector->FieldOfView());
}

void CameraController::CameraMoveTo(const std::string& cameraKey, const std::string& curveType, float duration) {
    BuildSets();
    const CameraData* data = GetCameraInfo(cameraKey);
    if (!data) {
        engine::Log::Error("[SimpleCameraController.CameraMoveTo] 해당 키 의 카메라 정보를 찾을 수 없습니다. key: " +
                           cameraKey);
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Transform* target = data->InfoCollector ? &data->InfoCollector->transform() : data->Transform.Get();
    // Without an InfoCollector the target equals the present field of view, so the blend leaves it
    // unchanged.
    const float targetFov = data->InfoCollector ? data->InfoCollector->FieldOfView() : camera->fieldOfView();
    if (!target) {
        engine::Log::Error("[SimpleCameraController.CameraMoveTo] 해당 키 의 Transform 정보를 찾을 수 없습니다. camera: " +
                           cameraKey);
        return;
    }
    const CurveData* curve = GetCurve(curveType);
    if (!curve) {
        engine::Log::Error(
            "[SimpleCameraController.CameraMoveTo] 해당 키 의 커브 정보를 찾을 수 없습니다. 카메라를 즉시 이동시킵니다. curve: " +
            curveType);
        CameraMoveToImmediate(cameraKey);
        return;
    }
    if (_coMoveTo.IsRunning()) StopRoutine(_coMoveTo);
    _coMoveTo = {};
    // The routine outlives this call, so it gets a Ref and its own copy of the curve instead of
    // pointers into the lists.
    _coMoveTo = StartRoutine(MoveTo(engine::Ref<engine::Transform>(target), targetFov, curve->Curve, duration));
}

engine::Routine CameraController::MoveTo(engine::Ref<engine::Transform> target, float targetFov,
                                         engine::AnimationCurve curve, float duration) {
    engine::Ref<engine::Camera> camera(engine::Camera::main());
    if (!camera || !target) co_return;
    const glm::vec3 beginPos = camera->transform().position();
    const glm::quat beginRot = camera->transform().rotation();
    const float beginFov = camera->fieldOfView();
    // The end pose is read once, so a target that moves during the blend is not followed.
    const glm::vec3 endPos = target->position();
    const glm::quat endRot = target->rotation();
    float timer = 0.f;
    // A duration of zero or less skips the loop and goes straight to the end values, which also
    // keeps the division from meeting zero.
    while (timer < duration) {
        const float r = timer / duration;
        const float p = std::clamp(curve.Evaluate(r), 0.f, 1.f);
        engine::Transform& t = camera->transform();
        const glm::quat towards = glm::dot(beginRot, endRot) < 0.f ? -endRot : endRot;  // the short way round
        t.SetPositionAndRotation(beginPos + (endPos - beginPos) * p, glm::normalize(beginRot * (1.f - p) + towards * p));
        // Uses r, not the curve's p: from 60 to 40 degrees at r = 0.25 gives 55, whatever the
        // curve returns.
        camera->SetFieldOfView(beginFov + r * (targetFov - beginFov));
        co_await engine::NextFrame();
        // The camera may have gone while the routine was waiting, so it is tested before each
        // further use.
        if (!camera) co_return;
        timer += engine::Time::deltaTime();
    }
    // The loop stops before r reaches 1 and the curve need not end at 1, so the exact end values
    // are set here.
    camera->transform().SetPositionAndRotation(endPos, endRot);
    camera->SetFieldOfView(targetFov);
    _coMoveTo = {};
}

}  // namespace Halvern

/*
 * Runs the map scene's input and camera. Update follows one press from start to release: the press
 * casts a ray for a building, the timer measures how long it is held, and the release decides
 * whether it was a tap. A tap on a building starts ZoomIn, which moves the camera and then shows
 * the panel; CloseLevelInfo starts ZoomOut. The fields for the press are shared by these steps and
 * reset on release.
 */
#include "game/map/MapControl.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/managers/LevelManager.h"
#include "game/map/LevelInfo.h"
#include "game/map/MapHospital.h"

namespace hospital {

void MapControl::Reflect(engine::TypeBuilder<MapControl>& t) {
    t.Field("_mapCamera", &MapControl::_mapCamera)
        .Field("_exitButton", &MapControl::_exitButton)
        .Field("_levelInfo", &MapControl::_levelInfo)
        .Field("_hospitals", &MapControl::_hospitals)
        .Field("_zoomOutSize", &MapControl::_zoomOutSize)
        .Field("_zoomInSize", &MapControl::_zoomInSize)
        .Method("CloseLevelInfo", &MapControl::CloseLevelInfo);
}

void MapControl::Start() {
    auto* lm = LevelManager::Instance();
    if (!lm) return;
    for (std::size_t i = 0; i < _hospitals.size(); ++i) {
        auto* h = _hospitals[i].Get();
        if (!h) continue;
        // Goes by position in the list, not by the building's own level data, so the list must be
        // in hospital order. With 2 as the highest level, entries 0 and 1 are unlocked and entry 2
        // onwards is locked.
        if (static_cast<int>(i) < lm->CurrentHighestLevel) h->Unlock();
        else h->Lock();
    }
    if (auto* exit = _exitButton.Get()) {
        exit->onClick.AddListener(engine::Delegate<void()>::Owned(this, [] {
            if (auto* m = LevelManager::Instance()) m->CloseMapScene();
        }));
    }
}

void MapControl::Update() {
    using engine::Input;
    const bool touch = Input::touchCount() > 0;
    const bool pressed = touch || Input::GetMouseButton(0);
    // A touch takes precedence over the mouse when both are present.
    const glm::vec2 pos = touch ? Input::GetTouch(0).position : Input::mousePosition();
    if (pressed) {
        if (_enableControl && !isTouching) {
            touchStartPos = pos;
            isTouching = true;
            // The building is picked where the press began, so sliding onto another one before
            // release does not change the target.
            DetectBuilding();
            _tapTimerActive = true;
        }
        // Recorded only while pressed, because on the release frame the touch is gone and pos
        // would come from the mouse instead.
        if (isTouching) touchEndPos = pos;
    } else {
        _enableControl = true;
        if (isTouching) {
            // Must run before the resets below, since it reads _isBuildingHit.
            OpenLevelInfo();
            isTouching = false;
            _isBuildingHit = false;
            _tapTimerActive = false;
            _tapTimer = 0.f;
        }
    }
    if (_tapTimerActive) {
        // The pressing frame counts too. At 0.1 s a frame, a press released after three frames has
        // 0.3 s on the timer and is still a tap.
        _tapTimer += engine::Time::deltaTime();
        _isTapping = _tapTimer < TAP_THRESHOLD;
    }
}

bool MapControl::LevelInfoShown() const {
    auto* info = _levelInfo.Get();
    return info && info->object().activeInHierarchy();
}

void MapControl::DetectBuilding() {
    // With the panel open no ray is cast, and _isBuildingHit stays false from the last release, so
    // taps do not reach the buildings behind it.
    if (LevelInfoShown()) return;
    auto* cam = _mapCamera.Get();
    if (!cam) return;
    _buildingHit = engine::Physics::Raycast(cam->ScreenPointToRay(glm::vec3(touchStartPos, 0.f)), 100.f,
                                            engine::Physics::kAllLayers);
    _isBuildingHit = _buildingHit.has_value();
}

// Climbs from the collider to the root, as the collider may sit on a child of the object that
// carries the MapHospital.
MapHospital* MapControl::HitHospital() const {
    if (!_buildingHit || !_buildingHit->collider) return nullptr;
    for (auto* t = &_buildingHit->collider->transform(); t; t = t->parent())
        if (auto* h = t->object().GetComponent<MapHospital>()) return h;
    return nullptr;
}

void MapControl::OpenLevelInfo() {
    if (glm::distance(touchStartPos, touchEndPos) > 100.f || !_isBuildingHit || !_isTapping) return;
    if (auto* h = HitHospital()) StartRoutine(ZoomIn(engine::Ref<MapHospital>(h)));
}

engine::Routine MapControl::ZoomIn(engine::Ref<MapHospital> hospital) {
    auto* cam = _mapCamera.Get();
    if (!cam || !hospital || !hospital->CameraAnchor()) co_return;
    engine::Ref<engine::Camera> camRef(cam);
    // Start and end are read once, so the glide runs in a straight line over 0.25 s. With sizes
    // 5.5 and 3.5, at 0.1 s t is 0.4 and the size 4.7.
    const glm::vec3 start = cam->transform().position();
    const glm::vec3 end = hospital->CameraAnchor()->position();
    float elapsed = 0.f;
    while (elapsed < 0.25f) {
        const float t = std::clamp(elapsed / 0.25f, 0.f, 1.f);
        // The camera or the building may have been destroyed while the routine waited for a frame,
        // so both are checked again after each wait.
        if (!camRef || !hospital) co_return;
        camRef->transform().SetPosition(start + (end - start) * t);
        camRef->SetOrthographicSize(_zoomOutSize + t * (_zoomInSize - _zoomOutSize));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (!camRef || !hospital) co_return;
    // The loop's last step falls short of t = 1, so the exact end values are set here.
    camRef->transform().SetPosition(end);
    camRef->SetOrthographicSize(_zoomInSize);
    if (auto* info = _levelInfo.Get()) {
        // Filled before it is activated, so the panel never appears with the previous hospital's
        // name.
        info->SetInfo(hospital->GetLevelData());
        info->object().SetActive(true);
    }
}

void MapControl::CloseLevelInfo() { StartRoutine(ZoomOut()); }

// Restores only the size; the camera stays over the building it had moved to.
engine::Routine MapControl::ZoomOut() {
    engine::Ref<engine::Camera> cam(_mapCamera.Get());
    float elapsed = 0.f;
    while (elapsed < 0.25f) {
        const float t = std::clamp(elapsed / 0.25f, 0.f, 1.f);
        if (!cam) co_return;
        cam->SetOrthographicSize(_zoomInSize + t * (_zoomOutSize - _zoomInSize));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (cam) cam->SetOrthographicSize(_zoomOutSize);
}

}  // namespace hospital

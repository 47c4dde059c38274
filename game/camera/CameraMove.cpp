/*
 * While panning is on, Update reduces touch or mouse input to a pressed flag and a position, then
 * shifts the object by the movement since the last position it stored. Two flags carry the gesture
 * between frames: _enableControl is set by a frame without a press, and isTouching says that a
 * start point has been taken.
 */
#include "game/camera/CameraMove.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace hospital {

namespace {
// Bounds given the wrong way round hold the value at the lower one.
float Bound(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }
}  // namespace

void CameraMove::Reflect(engine::TypeBuilder<CameraMove>& t) {
    t.Field("minPosition", &CameraMove::minPosition)
        .Field("maxPosition", &CameraMove::maxPosition)
        .Field("dragSpeed", &CameraMove::dragSpeed)
        .Field("moveCamera", &CameraMove::moveCamera)
        .Field("_levelInfo", &CameraMove::_levelInfo);
}

void CameraMove::Update() {
    if (!moveCamera) return;
    if (auto* info = _levelInfo.Get(); info && info->activeInHierarchy()) return;

    bool pressed = false;
    glm::vec2 position{0.f};
    if (engine::Input::touchSupported()) {
        if (engine::Input::touchCount() > 0) {
            const engine::Touch t = engine::Input::GetTouch(0);
            pressed = t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
            position = t.position;
        }
    } else {
        pressed = engine::Input::GetMouseButton(0);
        position = engine::Input::mousePosition();
    }
    if (!pressed) {
        _enableControl = true;
        isTouching = false;
        return;
    }
    if (!_enableControl) return;
    if (!isTouching) {
        // The first pressed frame only stores the start point; measuring from the previous drag's
        // last point would make the view jump.
        touchStartPos = position;
        isTouching = true;
        return;
    }
    touchEndPos = position;
    const glm::vec2 d = touchEndPos - touchStartPos;
    const float dt = engine::Time::deltaTime();
    glm::vec3 p = transform().localPosition();
    // With dragSpeed 2, a drag of 10 pixels to the right in a 0.02 s frame changes x by -0.4
    // before the bounds apply.
    p.x = Bound(p.x - dragSpeed * d.x * dt, minPosition.x, maxPosition.x);
    p.z = Bound(p.z - dragSpeed * d.y * dt, minPosition.y, maxPosition.y);
    transform().SetLocalPosition(p);
    touchStartPos = touchEndPos;
}

}  // namespace hospital

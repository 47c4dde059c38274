/*
 * Blends camera states and lets a virtual camera register, place itself and report its state.
 * OnEnable adds it to the shared registry, and OnDisable and the destructor take it out.
 * UpdateState moves the transform first, then turns it, then returns the result with the lens
 * values.
 */
#include "engine/camera/VirtualCamera.h"

#include <glm/geometric.hpp>

#include "engine/core/MathUtil.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRegistry.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    CameraState s;
    // Going from 5 to 10 at t = 0.25 gives 5 + 5 * 0.25 = 6.25.
    s.position = a.position + (b.position - a.position) * t;
    s.rotation = glm::slerp(a.rotation, b.rotation, t);
    s.orthographicSize = a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t;
    s.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    return s;
}

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::_priority)
        .Field("follow", &VirtualCamera::_follow)
        .Field("lookAt", &VirtualCamera::_lookAt)
        .Field("orthographicSize", &VirtualCamera::_orthographicSize)
        .Field("fieldOfView", &VirtualCamera::_fieldOfView)
        .Field("followBody", &VirtualCamera::_followBody);
}

VirtualCamera::~VirtualCamera() { CameraRegistry::Drop(&CameraRegistry::virtualCameras, this); }

void VirtualCamera::OnEnable() {
    auto& reg = CameraRegistry::Get();
    // Incremented before use, so the first order is 1 and 0 stays free to mean disabled.
    _enableOrder = ++reg.enableCounter;
    reg.virtualCameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    _enableOrder = 0;
    CameraRegistry::Drop(&CameraRegistry::virtualCameras, this);
}

bool VirtualCamera::IsLive() const {
    for (CameraBrain* brain : CameraRegistry::Get().brains)
        if (brain->IsLive(*this)) return true;
    return false;
}

CameraState VirtualCamera::UpdateState() {
    Transform& tr = transform();
    if (_followBody && _follow) {
        glm::vec3 target = _follow->position() + _followBody->followOffset;
        // With the target at the origin, forward (0, 0, 1) and distance 10, the camera lands at
        // (0, 0, -10).
        tr.SetPosition(target - tr.forward() * _followBody->cameraDistance);
    }
    if (_lookAt) {
        glm::vec3 to = _lookAt->position() - tr.position();
        // Skipped when the two positions nearly coincide, as there is then no direction to face;
        // the rotation stays.
        if (glm::dot(to, to) > 1e-12f) tr.LookAt(_lookAt->position());
    }
    return CameraState{tr.position(), tr.rotation(), _orthographicSize, _fieldOfView};
}

}  // namespace engine

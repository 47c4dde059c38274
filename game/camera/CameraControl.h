#pragma once
// Points a virtual camera at a follow target; a scene may bind it.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hospital {

class CameraControl : public engine::Behaviour {
    ENGINE_TYPE(CameraControl, engine::Behaviour, "hospital.CameraControl")
public:
    static void Reflect(engine::TypeBuilder<CameraControl>& t) {
        t.Field("_camRoot", &CameraControl::_camRoot).Field("_vCam", &CameraControl::_vCam);
    }
    // The two numbers are kept for the callers that pass them; they change nothing.
    void SetCamFollow(engine::Transform* follow, float waitDuration, float delay) {
        (void)waitDuration;
        (void)delay;
        if (auto* cam = _vCam.Get()) cam->SetFollow(follow);
    }

private:
    engine::Ref<engine::Transform> _camRoot;
    engine::Ref<engine::VirtualCamera> _vCam;
};

}  // namespace hospital

#pragma once
// A billboard facing the camera manager's camera (the map's camera belongs to the map scene).
#include "engine/core/Behaviour.h"
#include "game/camera/CameraManager.h"

namespace hospital {

class LookAtCam : public engine::Behaviour {
    ENGINE_TYPE(LookAtCam, engine::Behaviour, "hospital.LookAtCam")
public:
    static void Reflect(engine::TypeBuilder<LookAtCam>&) {}

protected:
    void Update() override {
        auto* manager = CameraManager::Instance();
        if (auto* cam = manager ? manager->Cam() : nullptr) transform().SetRotation(cam->transform().rotation());
    }
};

}  // namespace hospital

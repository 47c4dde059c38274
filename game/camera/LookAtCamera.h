#pragma once
// A billboard: every frame its forward direction is the main camera's.
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"

namespace hospital {

class LookAtCamera : public engine::Behaviour {
    ENGINE_TYPE(LookAtCamera, engine::Behaviour, "hospital.LookAtCamera")
public:
    static void Reflect(engine::TypeBuilder<LookAtCamera>&) {}

protected:
    void Update() override {
        if (auto* cam = engine::Camera::main()) transform().SetRotation(cam->transform().rotation());
    }
};

}  // namespace hospital

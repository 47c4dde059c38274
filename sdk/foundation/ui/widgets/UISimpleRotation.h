#pragma once
// Spins the element about the screen axis at `_rotationSpeed` degrees per second of game time.
#include "engine/core/Behaviour.h"

namespace Halvern::UI {

class UISimpleRotation : public engine::Behaviour {
    ENGINE_TYPE(UISimpleRotation, engine::Behaviour, "Halvern.UI.UISimpleRotation")
public:
    static void Reflect(engine::TypeBuilder<UISimpleRotation>& t) { t.Field("_rotationSpeed", &UISimpleRotation::_rotationSpeed); }

    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float s) { _rotationSpeed = s; }
    float Angle() const { return _rot; }
    void Update() override;

    float _rotationSpeed = 0.f;  // [Units: degrees/s]

private:
    float _rot = 0.f;
};

}  // namespace Halvern::UI

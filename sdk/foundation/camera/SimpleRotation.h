#pragma once
// Spins its object about chosen local axes at fixed speeds (degrees per second). Whether it spins
// at all is decided when it starts: some axis set and some speed not 0 (speeds are not matched to
// axes). Later changes to axes and speeds take effect, but never turn on one that started off.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace Halvern {

class SimpleRotation : public engine::Behaviour {
    ENGINE_TYPE(SimpleRotation, engine::Behaviour, "Halvern.SimpleRotation")
public:
    static void Reflect(engine::TypeBuilder<SimpleRotation>& t) {
        t.Field("_x", &SimpleRotation::_x)
            .Field("_y", &SimpleRotation::_y)
            .Field("_z", &SimpleRotation::_z)
            .Field("_speedX", &SimpleRotation::_speedX)
            .Field("_speedY", &SimpleRotation::_speedY)
            .Field("_speedZ", &SimpleRotation::_speedZ);
    }

    bool EnableX() const { return _x; }
    void SetEnableX(bool on) { _x = on; }
    bool EnableY() const { return _y; }
    void SetEnableY(bool on) { _y = on; }
    bool EnableZ() const { return _z; }
    void SetEnableZ(bool on) { _z = on; }
    float SpeedX() const { return _speedX; }
    void SetSpeedX(float v) { _speedX = v; }
    float SpeedY() const { return _speedY; }
    void SetSpeedY(float v) { _speedY = v; }
    float SpeedZ() const { return _speedZ; }
    void SetSpeedZ(float v) { _speedZ = v; }

    void Start() override;
    void Update() override;

private:
    bool _x = false, _y = false, _z = false;
    float _speedX = 0.f, _speedY = 0.f, _speedZ = 0.f;  // [Units: degrees per second]
    bool _enableRot = false;
    glm::vec3 _rot{0.f};
};

}  // namespace Halvern

#pragma once
// Marks a camera pose: its object's transform, with the vertical field of view to use there.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace Halvern {

class CameraInfo : public engine::Behaviour {
    ENGINE_TYPE(CameraInfo, engine::Behaviour, "Halvern.CameraInfo")
public:
    static void Reflect(engine::TypeBuilder<CameraInfo>& t) { t.Field("_fieldOfView", &CameraInfo::_fieldOfView); }

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

private:
    float _fieldOfView = 60.f;  // [Units: degrees, vertical]
};

}  // namespace Halvern

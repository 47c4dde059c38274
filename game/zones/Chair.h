#pragma once
// A waiting chair: listed free with the patient manager 0.5 s after each enabling.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hospital {

class Chair : public engine::Behaviour {
    ENGINE_TYPE(Chair, engine::Behaviour, "hospital.Chair")
public:
    static void Reflect(engine::TypeBuilder<Chair>& t) { t.Field("_patientSitPos", &Chair::_patientSitPos); }
    engine::Transform* PatientSitPos() const { return _patientSitPos ? _patientSitPos.Get() : &transform(); }

protected:
    void OnEnable() override;

private:
    engine::Routine RegisterLater();
    engine::Ref<engine::Transform> _patientSitPos;
};

}  // namespace hospital

#pragma once
// The skins a patient template may wear: each renderer of the patient takes its own random one.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace hospital {

class PatientSkinPicker : public engine::Behaviour {
    ENGINE_TYPE(PatientSkinPicker, engine::Behaviour, "hospital.PatientSkinPicker")
public:
    static void Reflect(engine::TypeBuilder<PatientSkinPicker>& t) { t.Field("_materials", &PatientSkinPicker::_materials); }
    // One of the materials, each as likely; none without materials.
    engine::Material* GetRandomSkinSingle() const;

private:
    std::vector<engine::Ref<engine::Material>> _materials;  // [Limit: at least one]
};

}  // namespace hospital

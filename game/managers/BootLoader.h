#pragma once
// Stands in for the SDK's loading scene: one frame after it starts, loads build index 1 (the
// first hospital) in place of the open scenes.
#include "engine/core/Behaviour.h"

namespace hospital {

class BootLoader : public engine::Behaviour {
    ENGINE_TYPE(BootLoader, engine::Behaviour, "hospital.BootLoader")
public:
    static void Reflect(engine::TypeBuilder<BootLoader>& t) { t.Field("_firstHospital", &BootLoader::_firstHospital); }

protected:
    void Start() override;

private:
    engine::Routine LoadFirstHospital();

    int _firstHospital = 1;  // build index
};

}  // namespace hospital

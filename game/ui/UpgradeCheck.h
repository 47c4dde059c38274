#pragma once
// An empty marker component some scene objects carry.
#include "engine/core/Behaviour.h"

namespace hospital {

class UpgradeCheck : public engine::Behaviour {
    ENGINE_TYPE(UpgradeCheck, engine::Behaviour, "hospital.UpgradeCheck")
public:
    static void Reflect(engine::TypeBuilder<UpgradeCheck>&) {}
};

}  // namespace hospital

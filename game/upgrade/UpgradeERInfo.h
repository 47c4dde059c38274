#pragma once
// One emergency-room level: where the room's camera root and its beds go, and what it expands.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hospital {

class ExpansionChanges;

class UpgradeERInfo : public engine::Behaviour {
    ENGINE_TYPE(UpgradeERInfo, engine::Behaviour, "hospital.UpgradeERInfo")
public:
    static void Reflect(engine::TypeBuilder<UpgradeERInfo>& t);

    engine::Ref<engine::Transform> camRootTransform;
    std::vector<engine::Ref<engine::Transform>> bedTransforms;
    engine::Ref<ExpansionChanges> expansionChanges;
};

}  // namespace hospital

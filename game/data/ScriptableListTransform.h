#pragma once
// A shared list of transforms (never saved).
#include "engine/core/Transform.h"
#include "engine/data/ScriptableList.h"

namespace hospital {

class ScriptableListTransform : public engine::ScriptableList<engine::Ref<engine::Transform>> {
    ENGINE_TYPE(ScriptableListTransform, engine::ScriptableList<engine::Ref<engine::Transform>>, "hospital.ScriptableListTransform")
};

}  // namespace hospital

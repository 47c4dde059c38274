#pragma once
// The pill's arc from its holder to a bed: up 10 over the midpoint, growing to three times its
// scale at the top and back, then home on its holder at its start scale. A duration of 0 or less
// lands it at once.
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace hospital {

engine::Routine PillArc(engine::Ref<engine::Transform> pill, glm::vec3 end, float duration);

}  // namespace hospital

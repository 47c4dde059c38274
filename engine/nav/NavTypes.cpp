/*
 * Enters the three navigation components in the type registry, one call for each type.
 */
#include "engine/nav/NavTypes.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

void RegisterNavTypes() {
    TypeRegistry::Register<NavMeshSurface>();
    TypeRegistry::Register<NavMeshObstacle>();
    TypeRegistry::Register<NavMeshAgent>();
}

}  // namespace engine

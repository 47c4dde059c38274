/*
 * Makes the surface, obstacle and agent components known to the type registry in one call, one
 * registration per type.
 */
#include "engine/nav/NavRegistration.h"

#include "engine/core/Reflect.h"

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

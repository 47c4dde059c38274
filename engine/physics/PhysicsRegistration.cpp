/*
 * Adds the physics components to the type registry in one call, with the Collider base registered
 * ahead of the three shapes that derive from it.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/core/Reflect.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry::Register<Collider>();
    TypeRegistry::Register<BoxCollider>();
    TypeRegistry::Register<SphereCollider>();
    TypeRegistry::Register<CapsuleCollider>();
    TypeRegistry::Register<Rigidbody>();
}

}  // namespace engine

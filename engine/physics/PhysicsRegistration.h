#pragma once
// Registers every physics component type with the type registry.
namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine

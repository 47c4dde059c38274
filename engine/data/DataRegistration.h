#pragma once
// Registers the shared-variable and list asset types with the type registry.
namespace engine {

void RegisterDataTypes();

}  // namespace engine

#pragma once
// Registers every nav component type with the type registry.
namespace engine {

void RegisterNavTypes();

}  // namespace engine

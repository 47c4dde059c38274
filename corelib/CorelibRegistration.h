#pragma once
// Registers every reflected type of the core framework (its components) with engine::TypeRegistry.
// Call once at start-up, before content that names them is loaded.

namespace nx::corelib {

void RegisterCorelibTypes();

}  // namespace nx::corelib

#pragma once
// Registers every reflected type of the SDK (components and assets) with engine::TypeRegistry.
// Call once at start-up, before content that names them is loaded.

namespace Halvern {

void RegisterHalvernTypes();

}  // namespace Halvern

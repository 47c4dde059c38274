#pragma once
// Registers every engine component and asset type with the type registry. Each library has one
// such function; content loading and the content sweep call all of them.
namespace engine {

void RegisterEngineTypes();

}  // namespace engine

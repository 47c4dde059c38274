#pragma once
// Registers every component and asset type of the hospital game.
namespace hospital {

void RegisterGameTypes();

}  // namespace hospital

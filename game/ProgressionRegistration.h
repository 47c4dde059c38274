#pragma once
// Registers the types of the hospital's progression: unlock pads and their state, stars, room and
// staff upgrades, ad rewards, the map and the upgrade tree.
namespace hospital {

void RegisterProgressionTypes();

}  // namespace hospital

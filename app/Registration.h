#pragma once

namespace app {

// Registers the component and asset types of every library, so scenes and resources can name
// them. The program and the content sweep both call it: one list for the whole system.
void RegisterAllTypes();

}  // namespace app

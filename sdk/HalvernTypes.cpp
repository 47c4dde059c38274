/*
 * Hands BuildSetting to the engine's type registry in a single call.
 */
#include "sdk/HalvernTypes.h"

#include "engine/core/Reflect.h"
#include "sdk/foundation/settings/BuildSetting.h"

namespace Halvern {

void RegisterHalvernTypes() { engine::TypeRegistry::Register<BuildSetting>(); }

}  // namespace Halvern

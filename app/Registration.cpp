#include "app/Registration.h"

#include "engine/scene/EngineTypes.h"
#include "sdk/HalvernTypes.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    Halvern::RegisterHalvernTypes();
}

}  // namespace app

#include "app/Registration.h"

#include "corelib/CorelibTypes.h"
#include "engine/scene/EngineTypes.h"
#include "sdk/HalvernTypes.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    nx::corelib::RegisterCorelibTypes();
    Halvern::RegisterHalvernTypes();
}

}  // namespace app

#include "app/Registration.h"

#include "corelib/CorelibTypes.h"
#include "engine/scene/EngineTypes.h"
#include "game/GameTypes.h"
#include "sdk/HalvernTypes.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    nx::corelib::RegisterCorelibTypes();
    Halvern::RegisterHalvernTypes();
    hospital::RegisterGameTypes();
}

}  // namespace app

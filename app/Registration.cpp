/*
 * Calls the registration function of each of the four libraries in turn, the engine first and the
 * game last.
 */
#include "app/Registration.h"

#include "corelib/CorelibRegistration.h"
#include "engine/EngineRegistration.h"
#include "game/GameRegistration.h"
#include "sdk/HalvernRegistration.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    nx::corelib::RegisterCorelibTypes();
    Halvern::RegisterHalvernTypes();
    hospital::RegisterGameTypes();
}

}  // namespace app

#include "corelib/CorelibRegistration.h"

#include "corelib/system/KSystem.h"
#include "corelib/system/KWeb.h"
#include "engine/core/Reflect.h"

namespace nx::corelib {

void RegisterCorelibTypes() {
    engine::TypeRegistry::Register<KSystem>();
    engine::TypeRegistry::Register<KWeb>();
}

}  // namespace nx::corelib

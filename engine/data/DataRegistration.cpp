/*
 * Hands each shared variable and list class to the type registry as a template argument, which is
 * why their full headers are included here.
 */
#include "engine/data/DataRegistration.h"

#include "engine/core/Reflect.h"
#include "engine/data/BoolVariable.h"
#include "engine/data/FloatVariable.h"
#include "engine/data/IntList.h"
#include "engine/data/IntVariable.h"
#include "engine/data/StringVariable.h"

namespace engine {

void RegisterDataTypes() {
    TypeRegistry::Register<IntVariable>();
    TypeRegistry::Register<FloatVariable>();
    TypeRegistry::Register<BoolVariable>();
    TypeRegistry::Register<StringVariable>();
    TypeRegistry::Register<IntList>();
}

}  // namespace engine

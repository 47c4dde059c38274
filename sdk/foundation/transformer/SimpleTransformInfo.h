#pragma once
// A pose marker for the keyed transformers: its transform is the pose, Key names it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace Halvern {

class SimpleTransformInfo : public engine::Behaviour {
    ENGINE_TYPE(SimpleTransformInfo, engine::Behaviour, "Halvern.SimpleTransformInfo")
public:
    static void Reflect(engine::TypeBuilder<SimpleTransformInfo>& t) { t.Field("Key", &SimpleTransformInfo::Key); }

    std::string Key;
};

}  // namespace Halvern

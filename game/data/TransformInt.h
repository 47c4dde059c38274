#pragma once
// A transform with a number (the value of a shared event).
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace hospital {

struct TransformInt {
    engine::Ref<engine::Transform> trans;
    int intValue = 0;

    static void Reflect(engine::TypeBuilder<TransformInt>& t) {
        t.Field("trans", &TransformInt::trans).Field("intValue", &TransformInt::intValue);
    }
};

}  // namespace hospital

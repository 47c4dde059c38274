#pragma once
// Who acts on what (the value of a shared event).
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace hospital {

struct TransformTarget {
    engine::Ref<engine::Transform> instigator;
    engine::Ref<engine::Transform> target;

    static void Reflect(engine::TypeBuilder<TransformTarget>& t) {
        t.Field("instigator", &TransformTarget::instigator).Field("target", &TransformTarget::target);
    }
};

}  // namespace hospital

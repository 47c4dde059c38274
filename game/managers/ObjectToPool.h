#pragma once
// One pooled template and how many copies the pool starts with.
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace hospital {

struct ObjectToPool {
    engine::Ref<engine::Object> Object;  // named after its pool id
    int Amount = 0;                      // [Limit: >= 0] copies made when the manager wakes

    static void Reflect(engine::TypeBuilder<ObjectToPool>& t) {
        t.Field("Object", &ObjectToPool::Object).Field("Amount", &ObjectToPool::Amount);
    }
};

}  // namespace hospital

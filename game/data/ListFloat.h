#pragma once
// A list of floats (multiplier tables).
#include <vector>

#include "engine/core/Reflect.h"

namespace hospital {

struct ListFloat {
    std::vector<float> list;

    static void Reflect(engine::TypeBuilder<ListFloat>& t) { t.Field("list", &ListFloat::list); }
};

}  // namespace hospital

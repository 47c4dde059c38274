#pragma once
// A list of ints (prices, unlock costs, staff amounts, star thresholds). Saved as {"list": [...]}.
#include <vector>

#include "engine/core/Reflect.h"

namespace hospital {

struct ListInt {
    std::vector<int> list;

    static void Reflect(engine::TypeBuilder<ListInt>& t) { t.Field("list", &ListInt::list); }
};

}  // namespace hospital

#pragma once
// A list of unlock checks (for designers).
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "game/unlock/UnlockCheck.h"

namespace hospital {

struct ListUnlockCheck {
    std::vector<engine::Ref<UnlockCheck>> list;

    static void Reflect(engine::TypeBuilder<ListUnlockCheck>& t) { t.Field("list", &ListUnlockCheck::list); }
};

}  // namespace hospital

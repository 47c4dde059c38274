#pragma once
// How one group's pools treat their copies.
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace nx::corelib {

struct KPoolPolicy {
    bool autoActive = true;  // activate on take, deactivate on give-back (and when prewarmed)
    bool autoParent = true;  // re-parent on take and give-back
    engine::Ref<engine::Transform> parent;  // where idle copies live; none: the scene root
    int prewarm = 0;  // [Limit: >= 0] copies made ahead of use, spread over frames

    static void Reflect(engine::TypeBuilder<KPoolPolicy>& t) {
        t.Field("autoActive", &KPoolPolicy::autoActive)
            .Field("autoParent", &KPoolPolicy::autoParent)
            .Field("parent", &KPoolPolicy::parent)
            .Field("prewarm", &KPoolPolicy::prewarm);
    }
};

}  // namespace nx::corelib

#pragma once
// One group of templates sharing a policy; each template becomes the pool named after it.
#include <vector>

#include "corelib/pool/KPoolPolicy.h"
#include "engine/core/Object.h"

namespace nx::corelib {

struct KPoolTemplate {
    std::vector<engine::Ref<engine::Object>> templates;
    KPoolPolicy policy;

    // Creates the group's pools, which share one copy of the policy.
    void Init();
    void Destroy();

    static void Reflect(engine::TypeBuilder<KPoolTemplate>& t) {
        t.Field("templates", &KPoolTemplate::templates).Field("policy", &KPoolTemplate::policy);
    }
};

}  // namespace nx::corelib

/*
 * Binds the token fields to their asset names and hands out one shared settings object, loaded on
 * demand. singleton() returns the held object if there is one; otherwise it registers the type,
 * tries the load and reports a failure. Callers read the text fields directly, with no lookup by
 * key in between. The reference and the report flag sit in one static state that outlives the
 * call.
 */
#include "sdk/services/analytics/AdjustEvents.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Resources.h"

namespace Halvern {

namespace {

struct State {
    engine::Ref<AdjustEvents> instance;
    bool reportedMissing = false;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

}  // namespace

// Each text matches its member's name exactly. Level starts exist for levels 1 to 3, ends for 1 to
// 10 and then every tenth level up to 150; impression counts are 1, 3, 5, 10 and then every tenth
// up to 100. A new milestone needs both a member and a line here, since an unlisted member is not
// registered as a field.
void AdjustEvents::Reflect(engine::TypeBuilder<AdjustEvents>& t) {
    t.Field("first_open", &AdjustEvents::first_open)
        .Field("level_1_start", &AdjustEvents::level_1_start)
        .Field("level_1_end", &AdjustEvents::level_1_end)
        .Field("level_2_start", &AdjustEvents::level_2_start)
        .Field("level_2_end", &AdjustEvents::level_2_end)
        .Field("level_3_start", &AdjustEvents::level_3_start)
        .Field("level_3_end", &AdjustEvents::level_3_end)
        .Field("level_4_end", &AdjustEvents::level_4_end)
        .Field("level_5_end", &AdjustEvents::level_5_end)
        .Field("level_6_end", &AdjustEvents::level_6_end)
        .Field("level_7_end", &AdjustEvents::level_7_end)
        .Field("level_8_end", &AdjustEvents::level_8_end)
        .Field("level_9_end", &AdjustEvents::level_9_end)
        .Field("level_10_end", &AdjustEvents::level_10_end)
        .Field("level_20_end", &AdjustEvents::level_20_end)
        .Field("level_30_end", &AdjustEvents::level_30_end)
        .Field("level_40_end", &AdjustEvents::level_40_end)
        .Field("level_50_end", &AdjustEvents::level_50_end)
        .Field("level_60_end", &AdjustEvents::level_60_end)
        .Field("level_70_end", &AdjustEvents::level_70_end)
        .Field("level_80_end", &AdjustEvents::level_80_end)
        .Field("level_90_end", &AdjustEvents::level_90_end)
        .Field("level_100_end", &AdjustEvents::level_100_end)
        .Field("level_110_end", &AdjustEvents::level_110_end)
        .Field("level_120_end", &AdjustEvents::level_120_end)
        .Field("level_130_end", &AdjustEvents::level_130_end)
        .Field("level_140_end", &AdjustEvents::level_140_end)
        .Field("level_150_end", &AdjustEvents::level_150_end)
        .Field("ad_impression_1", &AdjustEvents::ad_impression_1)
        .Field("ad_impression_3", &AdjustEvents::ad_impression_3)
        .Field("ad_impression_5", &AdjustEvents::ad_impression_5)
        .Field("ad_impression_10", &AdjustEvents::ad_impression_10)
        .Field("ad_impression_20", &AdjustEvents::ad_impression_20)
        .Field("ad_impression_30", &AdjustEvents::ad_impression_30)
        .Field("ad_impression_40", &AdjustEvents::ad_impression_40)
        .Field("ad_impression_50", &AdjustEvents::ad_impression_50)
        .Field("ad_impression_60", &AdjustEvents::ad_impression_60)
        .Field("ad_impression_70", &AdjustEvents::ad_impression_70)
        .Field("ad_impression_80", &AdjustEvents::ad_impression_80)
        .Field("ad_impression_90", &AdjustEvents::ad_impression_90)
        .Field("ad_impression_100", &AdjustEvents::ad_impression_100)
        .Field("first_visit_shop", &AdjustEvents::first_visit_shop)
        .Field("first_shop_ad_reward", &AdjustEvents::first_shop_ad_reward);
}

AdjustEvents* AdjustEvents::singleton() {
    State& s = TheState();
    if (AdjustEvents* loaded = s.instance.Get()) return loaded;
    engine::TypeRegistry::Register<AdjustEvents>();
    // Exists is asked first, so an absent asset skips the load. A load that gives nothing leaves
    // the reference empty as well, and both cases fall into the same report below.
    if (engine::Resources::Exists(kResourcePath)) s.instance = engine::Resources::Load<AdjustEvents>(kResourcePath);
    if (!s.instance && !s.reportedMissing) {
        // Set before logging, so a log hook that calls singleton() again does not report a second
        // time.
        s.reportedMissing = true;
        engine::Log::Error(std::string("[Halvern.AdjustEvents] the attribution token asset \"") + kResourcePath +
                           "\" is missing or unreadable");
    }
    return s.instance.Get();
}

}  // namespace Halvern

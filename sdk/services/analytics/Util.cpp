/*
 * Builds the count-to-token map from the AdjustEvents asset on the first call and hands out the
 * same map afterwards.
 */
#include "sdk/services/analytics/Util.h"

#include "engine/core/Statics.h"
#include "sdk/services/analytics/AdjustEvents.h"

namespace Halvern::Core::AnalyticsV2 {

namespace {
struct State {
    bool built = false;
    std::map<int, std::string> set;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }
}  // namespace

const std::map<int, std::string>& Util::ImpressionTokenSet() {
    State& s = TheState();
    if (s.built) return s.set;
    // Set before the asset lookup, so the first call decides the content: if the asset is absent
    // then, the map stays empty and later calls return it without looking again.
    s.built = true;
    const AdjustEvents* e = AdjustEvents::singleton();
    if (!e) return s.set;
    s.set = {{1, e->ad_impression_1},   {3, e->ad_impression_3},   {5, e->ad_impression_5},   {10, e->ad_impression_10},
             {20, e->ad_impression_20}, {30, e->ad_impression_30}, {40, e->ad_impression_40}, {50, e->ad_impression_50},
             {60, e->ad_impression_60}, {70, e->ad_impression_70}, {80, e->ad_impression_80}, {90, e->ad_impression_90},
             {100, e->ad_impression_100}};
    return s.set;
}

}  // namespace Halvern::Core::AnalyticsV2

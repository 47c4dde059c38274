/*
 * Keeps the initialized and tracking flags and logs the calls that act on them. Init only
 * schedules its answer, so IsInitialized stays false until the delay has passed on the current
 * world, whereas the tracking switch takes effect at once.
 */
#include "engine/services/SocialSdk.h"

#include "engine/core/Statics.h"
#include "engine/services/CallLog.h"
#include "engine/services/StandIn.h"

namespace engine::services {

namespace {
struct SocialState {
    bool initialized = false;
    bool tracking = false;
};
Static<SocialState> g_state;
SocialState& TheState() { return g_state.Get(); }
}  // namespace

void SocialSdk::Configure(Json script) { StandIn::Configure(kSettings, std::move(script)); }
bool SocialSdk::IsInitialized() { return TheState().initialized; }

void SocialSdk::Init(std::function<void()> onInitialized) {
    CallLog::Append(kService, "Init");
    StandIn::After(kService, "Init", StandIn::Number(StandIn::Section(kSettings), "initDelay", 0.05), [done = std::move(onInitialized)] {
        // Set before the callback runs, so code inside it already sees IsInitialized as true.
        TheState().initialized = true;
        if (done) done();
    });
}

void SocialSdk::ActivateApp() { CallLog::Append(kService, "ActivateApp"); }

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    TheState().tracking = enabled;
    CallLog::Append(kService, "SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
}
bool SocialSdk::AdvertiserTrackingEnabled() { return TheState().tracking; }

}  // namespace engine::services

#include "engine/services/AttributionService.h"

#include "engine/core/Statics.h"
#include "engine/services/CallLog.h"
#include "engine/services/StandIn.h"

namespace engine::services {
namespace {
struct AttributionState {
    bool starting = false;
    bool started = false;
};
Static<AttributionState> g_state;
AttributionState& TheState() { return g_state.Get(); }
}  // namespace

void AttributionService::Start(std::string_view appToken, std::string_view environment) {
    CallLog::Append(kService, "Start", {{"environment", std::string(environment)}, {"hasAppToken", !appToken.empty()}});
    if (TheState().starting) return;
    TheState().starting = true;
    StandIn::After(kService, "Start", StandIn::Number(StandIn::Section(kSettings), "startDelay", 0),
                   [] { TheState().started = true; });
}

bool AttributionService::IsStarted() { return TheState().started; }

void AttributionService::TrackEvent(std::string_view eventToken, std::optional<double> revenue, std::string_view currency) {
    nlohmann::ordered_json args{{"token", std::string(eventToken)}};
    if (revenue) {
        args["revenue"] = *revenue;
        args["currency"] = std::string(currency);
    }
    args["started"] = TheState().started;
    CallLog::Append(kService, "TrackEvent", std::move(args));
}

void AttributionService::TrackAdRevenue(const AdRevenue& r) {
    CallLog::Append(kService, "TrackAdRevenue",
                    {{"source", r.source}, {"revenue", r.revenue}, {"currency", r.currency}, {"network", r.network},
                     {"unit", r.unit}, {"placement", r.placement}, {"started", TheState().started}});
}

}  // namespace engine::services

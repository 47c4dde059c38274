/*
 * Turns ad lifecycle calls into custom events made of text key/value pairs. The operations that
 * take a placement go through Plain, or through Failed when there is an error to report, while
 * Click and RevenuePaid build their own maps because they are keyed by the ad unit id. Show and
 * Complete consult the traits before that and may track an ad event as well. The methods only read
 * _traits, so this class itself needs no order of calls.
 */
#include "sdk/services/analytics/handlers/AdsEventHandler_ByteBrew.h"

#include "engine/core/EnumName.h"
#include "engine/core/Format.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

using engine::services::ABTestService;

// Sends just the action and the placement. An empty placement is still sent, as an empty text.
void AdsEventHandler_ByteBrew::Plain(const char* action, const std::string& placement) {
    ABTestService::NewCustomEvent(_traits.eventName, {{"action", action}, {"placement", placement}});
}

// Adds three error fields to what Plain sends. The error's source goes out by its enum name and
// the code as decimal text, so code 204 becomes "204".
void AdsEventHandler_ByteBrew::Failed(const char* action, const std::string& placement, const ErrorInfo& e) {
    ABTestService::NewCustomEvent(_traits.eventName, {{"action", action},
                                                      {"placement", placement},
                                                      {"error_type", engine::EnumName(e.ErrorFromType)},
                                                      {"error_code", std::to_string(e.ErrorCode)},
                                                      {"error_str", e.ErrorStr}});
}

void AdsEventHandler_ByteBrew::Load(const std::string& p) { Plain("Load", p); }
void AdsEventHandler_ByteBrew::Loaded(const std::string& p) { Plain("Loaded", p); }
void AdsEventHandler_ByteBrew::Prompt(const std::string& p) { Plain("Prompt", p); }
void AdsEventHandler_ByteBrew::Start(const std::string& p) { Plain("Start", p); }
void AdsEventHandler_ByteBrew::Show(const std::string& p) {
    // A kind tracks on Show or on Complete, never both, because trackOn holds a single value.
    if (_traits.trackOn == TrackOn::Show) ABTestService::TrackAdEvent(_traits.trackType, p);
    Plain("Show", p);
}
void AdsEventHandler_ByteBrew::Complete(const std::string& p) {
    // With TrackOn::None neither this test nor the one in Show passes, so trackType is never read.
    if (_traits.trackOn == TrackOn::Complete) ABTestService::TrackAdEvent(_traits.trackType, p);
    Plain("Complete", p);
}
void AdsEventHandler_ByteBrew::FailedToLoad(const std::string& p, const ErrorInfo& e) { Failed("FailedToLoad", p, e); }
void AdsEventHandler_ByteBrew::FailedToStart(const std::string& p, const ErrorInfo& e) { Failed("FailedToStart", p, e); }
void AdsEventHandler_ByteBrew::FailedToShow(const std::string& p, const ErrorInfo& e) { Failed("FailedToShow", p, e); }
void AdsEventHandler_ByteBrew::FailedToComplete(const std::string& p, const ErrorInfo& e) { Failed("FailedToComplete", p, e); }

void AdsEventHandler_ByteBrew::Click(const std::string& adUnitId) {
    ABTestService::NewCustomEvent(_traits.eventName, {{"action", "Click"}, {"unit_id", adUnitId}});
}

// The id comes from the argument, while the placement and network fields come from info. Revenue
// is formatted to text because the other values in the map are text too.
void AdsEventHandler_ByteBrew::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
    ABTestService::NewCustomEvent(_traits.eventName, {{"action", "RevenuePaid"},
                                                      {"unit_id", adUnitId},
                                                      {"placement", info.Placement},
                                                      {"network_name", info.NetworkName},
                                                      {"network_placement", info.NetworkPlacement},
                                                      {"revenue", engine::Format::Double(info.Revenue)}});
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers

/*
 * Builds the parameter vector for ad events and logs it to the backend. Each public method checks
 * readiness, fills a vector in a fixed order and passes it to Log, which adds the user properties
 * and then sends. Parameter names come from an enum, except in RevenuePaid, which writes its keys
 * as literals.
 */
#include "sdk/services/analytics/handlers/FirebaseHelper.h"

#include <vector>

#include "engine/core/EnumName.h"
#include "engine/services/AnalyticsBackend.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/app/App.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

using engine::services::AnalyticsBackend;
using Params = std::vector<AnalyticsBackend::Parameter>;

namespace {
// The sent name follows the enumerator, so renaming one changes the reported parameter.
std::string Key(EFirebaseParamKey k) { return engine::EnumName(k); }
// p is a non-const reference because the user properties are added to the caller's own vector
// before it is sent.
void Log(const std::string& name, Params& p) {
    AnalyticsSender::TryAppendUserPropertiesToFBParam(&p);
    AnalyticsBackend::LogEvent(name, p);
}
}  // namespace

void FirebaseHelper::SendEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement, bool isFirst) {
    if (!App::IsInitedFirebase()) return;
    // The flag is sent as a 64-bit integer, not as a bool or text.
    Params p{{Key(EFirebaseParamKey::action), engine::EnumName(action)},
             {Key(EFirebaseParamKey::placement), placement},
             {Key(EFirebaseParamKey::is_first), std::int64_t{isFirst ? 1 : 0}}};
    Log(engine::EnumName(eventName), p);
}

void FirebaseHelper::SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement,
                                   const ErrorInfo& errorInfo) {
    if (!App::IsInitedFirebase()) return;
    // Unlike is_first, the code is sent as text: 509 becomes "509".
    Params p{{Key(EFirebaseParamKey::action), engine::EnumName(action)},
             {Key(EFirebaseParamKey::placement), placement},
             {Key(EFirebaseParamKey::fail_platform), engine::EnumName(errorInfo.ErrorFromType)},
             {Key(EFirebaseParamKey::fail_code), std::to_string(errorInfo.ErrorCode)}};
    Log(engine::EnumName(eventName), p);
}

void FirebaseHelper::RevenuePaid(const RevenuePaidInfo& info) {
    if (!App::IsInitedFirebase()) return;
    // The same amount goes out under both "value" and "revenue", so a change to one has to be made
    // to the other.
    Params p{{"ad_platform", std::string("applovin")}, {"ad_source", info.NetworkName},
             {"ad_unit_name", info.AdUnitId},          {"ad_format", info.NetworkPlacement},
             {"currency", std::string("USD")},         {"value", info.Revenue},
             {"revenue", info.Revenue}};
    Log(AnalyticsBackend::kAdImpressionEvent, p);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers

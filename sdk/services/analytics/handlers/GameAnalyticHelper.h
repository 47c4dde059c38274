#pragma once
// The game-analytics no-ad reason of an ad error: from the mediation SDK's error code, unknown for
// every other source.
#include "engine/services/GameAnalyticsTypes.h"
#include "sdk/services/analytics/ErrorInfo.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class GameAnalyticHelper {
public:
    static engine::services::GAAdError GetAdError(const ErrorInfo& info);
    static engine::services::GAAdError _GetAdError_FromMax(const ErrorInfo& info);

    GameAnalyticHelper() = delete;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers

/*
 * Translates an ad error into a game-analytics reason in two steps: GetAdError checks the source,
 * and only MaxSdk errors go on to the code table.
 */
#include "sdk/services/analytics/handlers/GameAnalyticHelper.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

using engine::services::GAAdError;

GAAdError GameAnalyticHelper::GetAdError(const ErrorInfo& info) {
    return info.ErrorFromType == EErrorFromType::MaxSdk ? _GetAdError_FromMax(info) : GAAdError::Unknown;
}

// Does not check the source itself, so callers should come through GetAdError: 509 gives NoFill
// for MaxSdk but Unknown for another source.
GAAdError GameAnalyticHelper::_GetAdError_FromMax(const ErrorInfo& info) {
    switch (info.ErrorCode) {
        case 508:
        case 510: return GAAdError::InternalError;
        case 509: return GAAdError::NoFill;
        case 520: return GAAdError::Offline;
        case 524:
        case 526: return GAAdError::UnableToPrecache;
        case 1022:
        case 1023:
        case 1036:
        case 1037: return GAAdError::InvalidRequest;
        default: return GAAdError::Unknown;
    }
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers

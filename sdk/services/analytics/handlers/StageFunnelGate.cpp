/*
 * Decides by number whether a stage belongs to the funnel.
 */
#include "sdk/services/analytics/handlers/StageFunnelGate.h"

#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/analytics/AnalyticsV2Settings.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

// Both ends count: with a last stage of 10, stages 1 and 10 pass, 0 and 11 do not. A last stage of
// 0 or less lets none pass.
bool StageFunnelGate::Passes(int stageId) {
    return stageId >= 1 && stageId <= AnalyticsSender::SettingsOrDefaults().AutoFunnelLastStage();
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers

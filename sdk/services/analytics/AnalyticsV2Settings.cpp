/*
 * Ties the stored field names of the settings asset to its members. The asset's own Reflect
 * registers the stage block as one field, and that block's Reflect names the strings inside it.
 */
#include "sdk/services/analytics/AnalyticsV2Settings.h"

namespace Halvern::Core::AnalyticsV2 {

// These strings match the member names; changing one alone would break its link to values stored
// under the old name.
void AnalyticsV2Settings::_StageSettings::Reflect(engine::TypeBuilder<_StageSettings>& t) {
    t.Field("_prefix_world", &_StageSettings::_prefix_world)
        .Field("_prefix_stage", &_StageSettings::_prefix_stage)
        .Field("_adjust_world", &_StageSettings::_adjust_world)
        .Field("_adjust_stage", &_StageSettings::_adjust_stage);
}

void AnalyticsV2Settings::Reflect(engine::TypeBuilder<AnalyticsV2Settings>& t) {
    t.Field("_useLog", &AnalyticsV2Settings::_useLog)
        .Field("_useStageAutoFunnel", &AnalyticsV2Settings::_useStageAutoFunnel)
        .Field("_autoFunnelLastStage", &AnalyticsV2Settings::_autoFunnelLastStage)
        .Field("_stageSetting", &AnalyticsV2Settings::_stageSetting);
}

}  // namespace Halvern::Core::AnalyticsV2

/*
 * Forwards funnel and stage calls to the sender's delegators, fetching the delegator anew on each
 * call and holding no state.
 */
#include "sdk/services/analytics/AnalyticsHelper.h"

#include "sdk/services/analytics/AnalyticsSender.h"

namespace Halvern::DudozaDed::Analytics {

using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::Handlers::EFunnelAction;
using Core::AnalyticsV2::Handlers::EFunnelCategory;

// The view is copied into a string of its own, so the caller's text needs to stay alive just for
// this call. The three funnel methods differ in the action alone.
void AnalyticsHelper::SendFunnel_Open(std::string_view eventLog) {
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Open, std::string(eventLog));
}
void AnalyticsHelper::SendFunnel_Start(std::string_view eventLog) {
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Start, std::string(eventLog));
}
void AnalyticsHelper::SendFunnel_End(std::string_view eventLog) {
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::End, std::string(eventLog));
}
void AnalyticsHelper::SendStage_Start(int stage) { AnalyticsSender::StageEvent().StartStage(stage); }
void AnalyticsHelper::SendStage_Fail(int stage) { AnalyticsSender::StageEvent().FailStage(stage); }
// Completion is the one stage call that carries a score.
void AnalyticsHelper::SendStage_Complete(int stage, int score) { AnalyticsSender::StageEvent().CompleteStage(stage, score); }

}  // namespace Halvern::DudozaDed::Analytics

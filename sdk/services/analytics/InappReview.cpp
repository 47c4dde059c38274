/*
 * Routes the report through AnalyticsSender's custom events instead of calling a service directly.
 */
#include "sdk/services/analytics/InappReview.h"

#include "sdk/services/analytics/AnalyticsSender.h"

namespace Halvern::Core {

void InappReview::Show() { AnalyticsV2::AnalyticsSender::CustomEvent().Send("prompt_ratings"); }

}  // namespace Halvern::Core

/*
 * Formats earned and spent currency through one file-local function, so both kinds of log entry
 * keep the same layout.
 */
#include "sdk/services/analytics/handlers/ResourceEventHandler_Dummy.h"

#include "engine/core/Log.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

namespace {
// Each entry takes two lines: the flow name after the tag, then the details. The amount is printed
// as given, without a minus sign added for a sink.
void Line(const char* flow, const std::string& c, int a, const std::string& p, const std::string& i) {
    engine::Log::Info(std::string("<color=ff8855>[Analytics]</color> ") + flow + "\n  - currency: " + c +
                      ",  amount: " + std::to_string(a) + ",  placement: " + p + ",  itemId: " + i);
}
}  // namespace

void ResourceEventHandler_Dummy::Source(const std::string& c, int a, const std::string& p, const std::string& i) {
    Line("Source", c, a, p, i);
}
void ResourceEventHandler_Dummy::Sink(const std::string& c, int a, const std::string& p, const std::string& i) {
    Line("Sink", c, a, p, i);
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers

/*
 * Builds a tagged debug line and logs it when either build flag allows it.
 */
#include "sdk/services/analytics/DebugLogger.h"

#include <string>

#include "engine/core/Log.h"
#include "sdk/foundation/settings/BuildSetting.h"

namespace Halvern::Core::AnalyticsV2 {

void DebugLogger::Log(std::string_view className, std::string_view funcName, std::string_view log) {
    // Tested before the string is built, so a disabled log costs no allocation here.
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) return;
    std::string line = "[Halvern.AnalyticsV2.";
    line.append(className).append(".").append(funcName).append("] ").append(log);
    engine::Log::Info(line);
}

}  // namespace Halvern::Core::AnalyticsV2

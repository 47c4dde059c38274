#pragma once
// An ad SDK's error as the handlers receive it.
#include <string>

#include "sdk/services/analytics/AnalyticsV2Types.h"

namespace Halvern::Core::AnalyticsV2 {

struct ErrorInfo {
    EErrorFromType ErrorFromType = EErrorFromType::Unknown;
    int ErrorCode = 0;
    std::string ErrorStr;

    ErrorInfo() = default;
    ErrorInfo(EErrorFromType errorFromType, int errorCode, std::string errorStr)
        : ErrorFromType(errorFromType), ErrorCode(errorCode), ErrorStr(std::move(errorStr)) {}
};

}  // namespace Halvern::Core::AnalyticsV2

#pragma once
// Number texts of the handlers, the same whatever the process locale.
#include <string>

namespace Halvern::Core::AnalyticsV2::Handlers {

class NumberText {
public:
    // At least three digits after an optional sign: 7 -> "007", -7 -> "-007", 1001 -> "1001".
    static std::string D3(int value);

    NumberText() = delete;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers

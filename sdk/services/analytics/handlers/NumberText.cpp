/*
 * Pads a number with zeros to at least three digits, not counting the sign: 7 gives "007", -7
 * gives "-007" and 1234 stays "1234".
 */
#include "sdk/services/analytics/handlers/NumberText.h"

#include <cstdlib>

namespace Halvern::Core::AnalyticsV2::Handlers {

std::string NumberText::D3(int value) {
    // Widening before std::abs matters for the lowest int, whose magnitude does not fit in an int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace Halvern::Core::AnalyticsV2::Handlers

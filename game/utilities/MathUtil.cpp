/*
 * Shortens an amount by thousands: the power of ten picks divisor and suffix, the digit count
 * picks the decimals.
 */
#include "game/utilities/MathUtil.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Format.h"

namespace hospital {

std::string MathUtil::NiceCash(int cash) {
    static const char* const kSuffix[] = {"", "k", "m", "b"};
    // Zero leaves early because its logarithm is minus infinity.
    if (cash == 0) return "0";
    // Widened first, since the smallest int has no positive counterpart in int.
    const std::int64_t a = std::llabs(static_cast<std::int64_t>(cash));
    const int digits = static_cast<int>(std::to_string(a).size());
    // For 1500, log10 is about 3.18, so group is 1 and the text "1.5k".
    const int group = static_cast<int>(std::log10(static_cast<float>(a)) / 3.f);
    const float value = static_cast<float>(cash) / std::pow(10.f, static_cast<float>(3 * group));
    std::string text;
    if (digits <= 3) text = engine::Format::Float(value);
    else if (digits <= 6) text = engine::Format::Fixed(value, 1);
    else text = engine::Format::Fixed(value, 2);
    return text + kSuffix[group];
}

}  // namespace hospital

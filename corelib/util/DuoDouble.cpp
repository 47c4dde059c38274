/*
 * Draws from, clamps to and prints a pair of doubles whose ends may come in either order.
 */
#include "corelib/util/DuoDouble.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Random.h"

namespace Vellmark::Utils {

double DuoDouble::Random() const {
    // 53 random bits: a uniform double in [0, 1).
    const std::uint64_t hi = engine::Random::NextUInt() >> 5;
    const std::uint64_t lo = engine::Random::NextUInt() >> 6;
    // hi << 26 leaves the low 26 bits to lo, and dividing by 2^53 keeps unit below 1.
    const double unit = static_cast<double>((hi << 26) | lo) / 9007199254740992.0;
    return firstValue + unit * (secondValue - firstValue);
}

double DuoDouble::Clamp(double v) const {
    // std::clamp needs low <= high, so the ends are sorted first: (5, 2) holds 7 to 5.
    return std::clamp(v, std::min(firstValue, secondValue), std::max(firstValue, secondValue));
}

std::string DuoDouble::ToString() const {
    return "(" + engine::Format::Fixed(firstValue, 1) + ", " + engine::Format::Fixed(secondValue, 1) + ")";
}

}  // namespace Vellmark::Utils

/*
 * Draws, blends, scales and prints a pair of ints. Blending and scaling by a float go through
 * float arithmetic and come back to int, by rounding in Lerp and by truncation in the operators.
 */
#include "corelib/util/DuoInt.h"

#include <algorithm>
#include <cmath>

#include "corelib/util/DuoFloat.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"

namespace Vellmark::Utils {

// The + 1 lets the draw reach secondValue itself, so secondValue must stay below the largest int.
int DuoInt::Random() const { return engine::Random::Range(firstValue, secondValue + 1); }

int DuoInt::Clamp(int v) const { return std::clamp(v, std::min(firstValue, secondValue), std::max(firstValue, secondValue)); }

int DuoInt::Lerp(float t) const {
    // Halves go to the even neighbour: (0, 5) at t = 0.5 gives 2.5 and then 2, while (0, 7) gives
    // 3.5 and then 4.
    const float v = static_cast<float>(firstValue) + std::clamp(t, 0.f, 1.f) * static_cast<float>(secondValue - firstValue);
    return Clamp(static_cast<int>(std::nearbyint(v)));  // the default rounding mode is half to even
}

DuoFloat DuoInt::ToDuoFloat() const { return {static_cast<float>(firstValue), static_cast<float>(secondValue)}; }

DuoInt DuoInt::operator*(const DuoInt& o) const { return {firstValue * o.firstValue, secondValue * o.secondValue}; }
// Integer division drops the fraction toward zero, so -7 / 2 is -3; neither divisor may be zero.
DuoInt DuoInt::operator/(const DuoInt& o) const { return {firstValue / o.firstValue, secondValue / o.secondValue}; }
DuoInt DuoInt::operator*(float f) const {
    return {static_cast<int>(static_cast<float>(firstValue) * f), static_cast<int>(static_cast<float>(secondValue) * f)};
}
DuoInt DuoInt::operator/(float f) const {
    return {static_cast<int>(static_cast<float>(firstValue) / f), static_cast<int>(static_cast<float>(secondValue) / f)};
}

std::string DuoInt::ToString() const {
    return "(" + std::to_string(firstValue) + ", " + std::to_string(secondValue) + ")";
}

}  // namespace Vellmark::Utils

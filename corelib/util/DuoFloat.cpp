/*
 * Draws, blends, clamps and remaps over a pair of floats; the vector draws call Random() once for
 * each component that is not fixed at zero.
 */
#include "corelib/util/DuoFloat.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Random.h"

namespace Vellmark::Utils {

float DuoFloat::Random() const { return engine::Random::Range(firstValue, secondValue); }
// t is held in [0, 1], so the blend stops at the ends: (10, 20) with t = 1.5 gives 20.
float DuoFloat::Lerp(float t) const { return firstValue + std::clamp(t, 0.f, 1.f) * (secondValue - firstValue); }
float DuoFloat::Clamp(float v) const { return std::clamp(v, Min(), Max()); }
float DuoFloat::Max() const { return std::max(firstValue, secondValue); }
float DuoFloat::Min() const { return std::min(firstValue, secondValue); }

float DuoFloat::Remap(float value, const DuoFloat& in, const DuoFloat& out) {
    // The result is not clamped: 15 from (0, 10) to (100, 200) gives 100 + 15 * 100 / 10 = 250.
    // The two values of in must differ, since their difference is the divisor.
    return out.firstValue + (value - in.firstValue) * (out.secondValue - out.firstValue) / (in.secondValue - in.firstValue);
}

DuoFloat DuoFloat::Remap(const DuoFloat& value, const DuoFloat& in, const DuoFloat& out) {
    return {Remap(value.firstValue, in, out), Remap(value.secondValue, in, out)};
}

glm::vec2 DuoFloat::rr() const {
    const float a = Random();
    return {a, Random()};
}

glm::vec3 DuoFloat::rrr() const {
    const float a = Random();
    const float b = Random();
    return {a, b, Random()};
}

glm::vec3 DuoFloat::r0r() const {
    const float a = Random();
    return {a, 0.f, Random()};
}

std::string DuoFloat::ToString() const {
    return "(" + engine::Format::Fixed(firstValue, 1) + ", " + engine::Format::Fixed(secondValue, 1) + ")";
}

}  // namespace Vellmark::Utils

/*
 * Implements the numeric helpers as thin overloads over shared templates, so the int and 64-bit
 * versions follow the same rules. The floating-point Repeat is the base of PingPong and of the
 * integer Repeat overloads, and the percent function is the base of its Lerp variant. Everything
 * is computed from the arguments alone, without state.
 */
#include "sdk/foundation/util/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Halvern::Util {

namespace {
// A NaN fails both comparisons and is returned unchanged.
template <class T>
T ClampT(T v, T lo, T hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
template <class I, class F>
I LerpT(I a, I b, F t) {
    t = ClampT<F>(t, 0, 1);
    // The final sum is truncated, not the step: from 10 to 5 at 0.5 gives 7.5 and so 7, and from
    // -10 to -5 gives -7.
    return static_cast<I>(std::trunc(static_cast<F>(a) + static_cast<F>(b - a) * t));
}
template <class I>
I DivRemSigned(I a, I b, I& result) {
    if (b == 0) {
        result = a;
        return 0;
    }
    // Handled apart because dividing the smallest value by -1 overflows, which is undefined for
    // both / and %.
    if (b == -1) {
        result = 0;
        // Negating the smallest value wraps, as the integer type does.
        return static_cast<I>(0 - static_cast<std::make_unsigned_t<I>>(a));
    }
    result = a % b;
    return a / b;
}
template <class U>
U DivRemUnsigned(U a, U b, U& result) {
    if (b == 0) {
        result = a;
        return 0;
    }
    result = a % b;
    return a / b;
}
}  // namespace

int MathUtil::Clamp(int value, int min, int max) { return ClampT(value, min, max); }
std::int64_t MathUtil::Clamp(std::int64_t value, std::int64_t min, std::int64_t max) { return ClampT(value, min, max); }
double MathUtil::Clamp(double value, double min, double max) { return ClampT(value, min, max); }
double MathUtil::Clamp01(double value) { return ClampT(value, 0.0, 1.0); }

int MathUtil::Lerp(int a, int b, float t) { return LerpT(a, b, t); }
int MathUtil::Lerp(int a, int b, double t) { return LerpT(a, b, t); }
std::int64_t MathUtil::Lerp(std::int64_t a, std::int64_t b, float t) { return LerpT(a, b, t); }
std::int64_t MathUtil::Lerp(std::int64_t a, std::int64_t b, double t) { return LerpT(a, b, t); }
double MathUtil::Lerp(double a, double b, double t) { return a + (b - a) * Clamp01(t); }

// Floor makes negative input wrap upward: t = -1 with length 3 gives -1 + 3 = 2. The clamp catches
// rounding that lands just outside the range.
double MathUtil::Repeat(double t, double length) { return Clamp(t - std::floor(t / length) * length, 0.0, length); }
// A triangle wave with period 2 * length: t = 4 with length 3 gives 3 - |4 - 3| = 2.
double MathUtil::PingPong(double t, double length) { return length - std::abs(Repeat(t, length * 2) - length); }

// The mirrored form can return length itself, the plain one wraps there: point 3 with length 3
// gives 3 mirrored and 0 otherwise.
int MathUtil::Repeat(int point, int length, bool isMirror) {
    double p = point, l = length;
    return static_cast<int>(isMirror ? PingPong(p, l) : Repeat(p, l));
}
std::int64_t MathUtil::Repeat(std::int64_t point, std::int64_t length, bool isMirror) {
    double p = static_cast<double>(point), l = static_cast<double>(length);
    return static_cast<std::int64_t>(isMirror ? PingPong(p, l) : Repeat(p, l));
}

int MathUtil::DivRem(int a, int b, int& result) { return DivRemSigned(a, b, result); }
std::int64_t MathUtil::DivRem(std::int64_t a, std::int64_t b, std::int64_t& result) { return DivRemSigned(a, b, result); }
std::uint32_t MathUtil::DivRem(std::uint32_t a, std::uint32_t b, std::uint32_t& result) { return DivRemUnsigned(a, b, result); }
std::uint64_t MathUtil::DivRem(std::uint64_t a, std::uint64_t b, std::uint64_t& result) { return DivRemUnsigned(a, b, result); }
// Floors where the integer overloads truncate: -7 by 3 gives -3 and remainder 2 here, but -2 and
// remainder -1 there.
float MathUtil::DivRem(float a, float b, float& result) {
    float q = std::floor(a / b);
    result = a - q * b;
    return q;
}
double MathUtil::DivRem(double a, double b, double& result) {
    double q = std::floor(a / b);
    result = a - q * b;
    return q;
}

float MathUtil::SqrDistance(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

glm::vec3 MathUtil::Calc_Bezier(const glm::vec3& start, const glm::vec3& middle, const glm::vec3& end, float f) {
    float u = 1 - f;
    return u * u * start + 2 * u * f * middle + f * f * end;
}

float MathUtil::Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    // The tolerance scales with the inputs; the tiny floor keeps it above zero when both are 0, so
    // that case never reaches the division.
    float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
    if (std::abs(b - a) < tolerance) return factor < a ? 0.f : 1.f;
    // Also works for a > b: a = 10, b = 0, factor = 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((factor - a) / (b - a), 0.f, 1.f);
}

float MathUtil::Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return aValue + (bValue - aValue) * Calc_Percent_Between_A_and_B(a, b, factor);
}

int MathUtil::PowInt(int value, int pow) {
    std::uint32_t r = 1;
    // Unsigned multiplication wraps where signed overflow would be undefined, and negative bases
    // still come out right: -2 to the power 3 gives -8.
    for (int i = 0; i < pow; ++i) r *= static_cast<std::uint32_t>(value);
    return static_cast<int>(r);
}

}  // namespace Halvern::Util

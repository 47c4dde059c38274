/*
 * Component-wise integer division and float or integer remainders. The integer overloads pass the
 * whole divisor through one check before using the built-in operators; the float remainders share
 * one fmod loop and skip that check.
 */
#include "sdk/foundation/extensions/VectorExtensions.h"

#include <cmath>
#include <stdexcept>

namespace Halvern {

namespace {
template <class V>
void CheckDivisor(const V& b) {
    // Integer / and % by zero are undefined in C++, so one zero component rejects the whole vector
    // before anything is computed.
    for (int i = 0; i < V::length(); ++i)
        if (b[i] == 0) throw std::domain_error("VectorExtensions: integer division by zero");
}
template <class V>
V FloatRemainder(const V& a, const V& b) {
    V out;
    // A zero divisor gives NaN in that component instead of throwing; -7.5 by 2 gives -1.5.
    for (int i = 0; i < V::length(); ++i) out[i] = std::fmod(a[i], b[i]);
    return out;
}
}  // namespace

glm::ivec2 VectorExtensions::Divide(const glm::ivec2& a, const glm::ivec2& b) {
    CheckDivisor(b);
    return a / b;
}
glm::ivec3 VectorExtensions::Divide(const glm::ivec3& a, const glm::ivec3& b) {
    CheckDivisor(b);
    return a / b;
}

glm::vec2 VectorExtensions::Remainder(const glm::vec2& a, const glm::vec2& b) { return FloatRemainder(a, b); }
glm::vec3 VectorExtensions::Remainder(const glm::vec3& a, const glm::vec3& b) { return FloatRemainder(a, b); }
glm::vec4 VectorExtensions::Remainder(const glm::vec4& a, const glm::vec4& b) { return FloatRemainder(a, b); }
glm::ivec2 VectorExtensions::Remainder(const glm::ivec2& a, const glm::ivec2& b) {
    CheckDivisor(b);
    return {a.x % b.x, a.y % b.y};
}
glm::ivec3 VectorExtensions::Remainder(const glm::ivec3& a, const glm::ivec3& b) {
    CheckDivisor(b);
    return {a.x % b.x, a.y % b.y, a.z % b.z};
}

glm::ivec2 VectorExtensions::DivRem(const glm::ivec2& a, const glm::ivec2& b, glm::ivec2& result) {
    // Checked before result is written, so a throw leaves it untouched. For a = (-7, 7) and b =
    // (2, -2), result is (-1, 1) and the quotient (-3, -3).
    CheckDivisor(b);
    result = {a.x % b.x, a.y % b.y};
    return a / b;
}
glm::ivec3 VectorExtensions::DivRem(const glm::ivec3& a, const glm::ivec3& b, glm::ivec3& result) {
    CheckDivisor(b);
    result = {a.x % b.x, a.y % b.y, a.z % b.z};
    return a / b;
}

}  // namespace Halvern

#pragma once
// A pair of ints (a range, a size, a min/max), with draws, clamps and blends between them.
#include <string>

#include <glm/vec2.hpp>

namespace Vellmark::Utils {

struct DuoFloat;

struct DuoInt {
    int firstValue = 0;
    int secondValue = 0;

    DuoInt() = default;
    DuoInt(int first, int second) : firstValue(first), secondValue(second) {}
    explicit DuoInt(int both) : firstValue(both), secondValue(both) {}
    explicit DuoInt(const glm::ivec2& v) : firstValue(v.x), secondValue(v.y) {}

    static DuoInt One() { return {1, 1}; }
    static DuoInt Zero() { return {0, 0}; }

    // Uniform in [first, second], both ends included.
    int Random() const;
    int Clamp(int v) const;
    // first + clamp01(t) * (second - first), rounded half to even, held in [first, second].
    int Lerp(float t) const;
    DuoFloat ToDuoFloat() const;
    explicit operator glm::ivec2() const { return {firstValue, secondValue}; }

    // Component-wise; results are truncated to int.
    DuoInt operator*(const DuoInt& o) const;
    DuoInt operator/(const DuoInt& o) const;
    DuoInt operator*(float f) const;
    DuoInt operator/(float f) const;

    // "(first, second)".
    std::string ToString() const;
    friend bool operator==(const DuoInt&, const DuoInt&) = default;
};

}  // namespace Vellmark::Utils

#pragma once
// A pair of floats (a range, a min/max), with draws, blends, remaps and swizzles.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Vellmark::Utils {

struct DuoFloat {
    float firstValue = 0.f;
    float secondValue = 0.f;

    DuoFloat() = default;
    DuoFloat(float first, float second) : firstValue(first), secondValue(second) {}
    DuoFloat(float both) : firstValue(both), secondValue(both) {}
    DuoFloat(int both) : DuoFloat(static_cast<float>(both)) {}
    DuoFloat(const glm::vec2& v) : firstValue(v.x), secondValue(v.y) {}

    static DuoFloat One() { return {1.f, 1.f}; }
    static DuoFloat Zero() { return {0.f, 0.f}; }
    static DuoFloat ZeroOne() { return {0.f, 1.f}; }
    static DuoFloat OneZero() { return {1.f, 0.f}; }
    static DuoFloat MinusOneOne() { return {-1.f, 1.f}; }
    // (v.x, v.z).
    static DuoFloat XZ(const glm::vec3& v) { return {v.x, v.z}; }

    // 0 gives the first value, any other index the second.
    float operator[](int index) const { return index == 0 ? firstValue : secondValue; }

    // Uniform in [first, second].
    float Random() const;
    float Lerp(float t) const;
    float Clamp(float v) const;
    float Max() const;
    float Min() const;

    static float Remap(float value, const DuoFloat& inMinMax, const DuoFloat& outMinMax);
    // Each component remapped on its own.
    static DuoFloat Remap(const DuoFloat& value, const DuoFloat& inMinMax, const DuoFloat& outMinMax);

    float x() const { return firstValue; }
    float y() const { return secondValue; }
    glm::vec2 xy() const { return {firstValue, secondValue}; }
    glm::vec2 yx() const { return {secondValue, firstValue}; }
    glm::vec3 x0y() const { return {firstValue, 0.f, secondValue}; }
    glm::vec3 y0x() const { return {secondValue, 0.f, firstValue}; }
    // Draws in [first, second]: one, two, three, and three with a zero middle.
    float r() const { return Random(); }
    glm::vec2 rr() const;
    glm::vec3 rrr() const;
    glm::vec3 r0r() const;

    DuoFloat operator-() const { return {-firstValue, -secondValue}; }
    DuoFloat operator*(const DuoFloat& o) const { return {firstValue * o.firstValue, secondValue * o.secondValue}; }
    DuoFloat operator/(const DuoFloat& o) const { return {firstValue / o.firstValue, secondValue / o.secondValue}; }
    DuoFloat operator*(float f) const { return {firstValue * f, secondValue * f}; }
    DuoFloat operator/(float f) const { return {firstValue / f, secondValue / f}; }

    // "(first, second)" with one decimal.
    std::string ToString() const;
    friend bool operator==(const DuoFloat&, const DuoFloat&) = default;
};

}  // namespace Vellmark::Utils

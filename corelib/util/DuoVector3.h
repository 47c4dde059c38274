#pragma once
// A pair of 3D vectors with a component-wise draw between them.
#include <string>

#include <glm/vec3.hpp>

namespace Vellmark::Utils {

struct DuoVector3 {
    glm::vec3 firstValue{0.f};
    glm::vec3 secondValue{0.f};

    DuoVector3() = default;
    DuoVector3(const glm::vec3& first, const glm::vec3& second) : firstValue(first), secondValue(second) {}
    explicit DuoVector3(const glm::vec3& both) : firstValue(both), secondValue(both) {}

    static DuoVector3 One() { return DuoVector3(glm::vec3(1.f)); }
    static DuoVector3 Zero() { return DuoVector3(glm::vec3(0.f)); }

    // Each component uniform between the two vectors' components.
    glm::vec3 Random() const;

    DuoVector3 operator*(const DuoVector3& o) const { return {firstValue * o.firstValue, secondValue * o.secondValue}; }
    DuoVector3 operator/(const DuoVector3& o) const { return {firstValue / o.firstValue, secondValue / o.secondValue}; }
    DuoVector3 operator*(float f) const { return {firstValue * f, secondValue * f}; }
    DuoVector3 operator/(float f) const { return {firstValue / f, secondValue / f}; }

    // "[(x, y, z), (x, y, z)]" with one decimal.
    std::string ToString() const;
    friend bool operator==(const DuoVector3&, const DuoVector3&) = default;
};

}  // namespace Vellmark::Utils

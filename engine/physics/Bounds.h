/*
 * Keeps half sizes, so overlap tests and growth work on the stored values directly; corners and
 * full size are derived on request.
 */
#pragma once
// An axis-aligned box in world space: centre and half size.
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};

    Bounds() = default;
    Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) { return Bounds((min + max) * 0.5f, max - min); }

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.f; }

    bool Contains(const glm::vec3& p) const {
        glm::vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    // On each axis the centre distance may not exceed the summed half sizes, so boxes that merely
    // touch count.
    bool Intersects(const Bounds& o) const {
        glm::vec3 d = glm::abs(center - o.center), e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    // The amount goes to the full size, half per face: size 2 expanded by 1 becomes 3.
    void Expand(float amount) { extents += glm::vec3(amount * 0.5f); }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine

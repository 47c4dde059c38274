/*
 * Stores a rectangle as corner and size and works out the far edges on demand; the codec below
 * reads and writes it as four floats.
 */
#pragma once
// An axis-aligned rectangle: x, y of its lower-left corner, width and height.
// In content: [x, y, width, height].
#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Reflect.h"

namespace engine {

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    Rect() = default;
    Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Both edges count as inside: with x = 0 and width = 2, p.x = 2 is contained, so neighbouring
    // rectangles share their border points.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // The overlap; empty (zero size) when there is none.
    Rect Intersect(const Rect& o) const {
        glm::vec2 lo = glm::max(min(), o.min()), hi = glm::min(max(), o.max());
        // Without this a gap would give a negative size: spans 0..2 and 5..8 give lo 5 and hi 2,
        // raised to 5, so width 0.
        hi = glm::max(hi, lo);
        return MinMax(lo, hi);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

template <>
struct FieldCodec<Rect> {
    static bool Read(Rect& out, const Json& j, ReadContext& ctx) {
        float f[4] = {0, 0, 0, 0};
        // out is assigned after this succeeds, so a failed read leaves it untouched.
        if (!detail::ReadFloats<4>(f, j, ctx)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static Json Write(const Rect& r, WriteContext&) { return Json::array({r.x, r.y, r.width, r.height}); }
};

}  // namespace engine

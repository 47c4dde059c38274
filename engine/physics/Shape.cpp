/*
 * Builds world-space shapes and answers two questions about them: how deep two overlap, and where
 * a ray enters one. Penetration picks a pair test by whether each shape is round, and each test
 * returns a unit normal that pushes the first shape out of the second. Spheres and capsules share
 * one path because a sphere is stored as a segment of zero length. Box tests against round shapes
 * and rays work in the box's own frame; rotation and translation keep lengths, so only normals
 * need turning back to world space.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Compared with squared lengths in the segment code and with plain lengths where normals are
// normalised. As a squared length it treats segments shorter than about 3e-5 as points.
constexpr float kTiny = 1e-9f;

// Closest points of segments p1-q1 and p2-q2 (Ericson, Real-Time Collision Detection 5.1.9).
void ClosestSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2,
                           glm::vec3& c1, glm::vec3& c2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.f, t = 0.f;
    if (a <= kTiny && e <= kTiny) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            float b = glm::dot(d1, d2), denom = a * e - b * b;
            // Finds the best s on the first segment, then the t that matches it. Parallel segments
            // make denom about 0, and any s will do, so 0 is taken.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            // Once t is clamped to an end, the earlier s no longer fits and is solved again for
            // that end point. For (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), s clamps from 1.5 to 1 and
            // t comes out as -0.5; t becomes 0 and s is again 1, pairing (2,0,0) with (3,1,0).
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 <= kTiny) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
}

// Signed distance from p to a box centred at the origin: negative inside.
float SdBox(const glm::vec3& p, const glm::vec3& h) {
    glm::vec3 q = glm::abs(p) - h;
    return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.f);
}

// Outside, the normal points from the nearest surface point to p. Inside or on the surface, it is
// the face with the least distance to go: p (0.2, -0.9, 0) in a box of half size 1 gives q (-0.8,
// -0.1, -1), so -Y.
glm::vec3 SdBoxNormal(const glm::vec3& p, const glm::vec3& h) {
    glm::vec3 q = glm::abs(p) - h;
    glm::vec3 sign(p.x < 0 ? -1.f : 1.f, p.y < 0 ? -1.f : 1.f, p.z < 0 ? -1.f : 1.f);
    if (q.x > 0 || q.y > 0 || q.z > 0) {
        glm::vec3 out = glm::max(q, 0.f) * sign;
        float len = glm::length(out);
        if (len > kTiny) return out / len;
    }
    int axis = (q.x >= q.y && q.x >= q.z) ? 0 : (q.y >= q.z ? 1 : 2);
    glm::vec3 n(0.f);
    n[axis] = sign[axis];
    return n;
}

std::optional<Shape::Contact> RoundVsRound(const Shape& m, const Shape& f) {
    glm::vec3 c1, c2;
    ClosestSegmentSegment(m.a, m.b, f.a, f.b, c1, c2);
    glm::vec3 d = c1 - c2;
    float dist = glm::length(d);
    float depth = m.radius + f.radius - dist;
    if (depth <= 0.f) return std::nullopt;
    // When the core segments meet, their difference has no direction. The line between the centres
    // stands in, and +Y if the centres coincide too, so the normal is never a division by zero.
    glm::vec3 n(0.f, 1.f, 0.f);
    if (dist > kTiny) n = d / dist;
    else if (glm::length(m.center - f.center) > kTiny) n = glm::normalize(m.center - f.center);
    return Shape::Contact{n, depth};
}

// Round mover against a box: the deepest point of the core segment, found by a golden-section
// search (the signed distance to a convex box is convex along the segment).
std::optional<Shape::Contact> RoundVsBox(const Shape& m, const Shape& box) {
    glm::quat inv = glm::inverse(box.rotation);
    glm::vec3 p0 = inv * (m.a - box.center), p1 = inv * (m.b - box.center);
    glm::vec3 best = p0;
    // A sphere, or a capsule with almost no length, skips the search and uses p0.
    if (glm::dot(p1 - p0, p1 - p0) > kTiny) {
        constexpr float kGold = 0.6180339887f;
        float lo = 0.f, hi = 1.f;
        float x1 = hi - kGold * (hi - lo), x2 = lo + kGold * (hi - lo);
        float f1 = SdBox(p0 + (p1 - p0) * x1, box.halfExtents), f2 = SdBox(p0 + (p1 - p0) * x2, box.halfExtents);
        for (int i = 0; i < 24; ++i) {
            // The minimum lies on the side of the smaller probe, so the far end is cut off. The
            // golden ratio makes the surviving probe land where the shorter interval needs one, so
            // each pass costs one new SdBox call. After 24 passes about 1e-5 of the segment is
            // left.
            if (f1 <= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - kGold * (hi - lo);
                f1 = SdBox(p0 + (p1 - p0) * x1, box.halfExtents);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + kGold * (hi - lo);
                f2 = SdBox(p0 + (p1 - p0) * x2, box.halfExtents);
            }
        }
        float t = (lo + hi) * 0.5f;
        // The ends are where a segment lying along a face is deepest; the search may miss them.
        float candidates[3] = {t, 0.f, 1.f};
        float bestD = 1e30f;
        for (float c : candidates) {
            glm::vec3 p = p0 + (p1 - p0) * c;
            float d = SdBox(p, box.halfExtents);
            if (d < bestD) {
                bestD = d;
                best = p;
            }
        }
    }
    float sd = SdBox(best, box.halfExtents);
    // The signed distance is negative when the core is inside the box, so depth can exceed the
    // radius: radius 0.5 at distance -0.2 gives 0.7.
    float depth = m.radius - sd;
    if (depth <= 0.f) return std::nullopt;
    return Shape::Contact{box.rotation * SdBoxNormal(best, box.halfExtents), depth};
}

// Separating axes of two oriented boxes; the axis of least overlap pushes m out of f.
std::optional<Shape::Contact> BoxVsBox(const Shape& m, const Shape& f) {
    glm::vec3 am[3] = {m.rotation * glm::vec3(1, 0, 0), m.rotation * glm::vec3(0, 1, 0), m.rotation * glm::vec3(0, 0, 1)};
    glm::vec3 af[3] = {f.rotation * glm::vec3(1, 0, 0), f.rotation * glm::vec3(0, 1, 0), f.rotation * glm::vec3(0, 0, 1)};
    glm::vec3 d = m.center - f.center;
    float bestDepth = 1e30f;
    glm::vec3 bestAxis(0.f, 1.f, 0.f);
    auto test = [&](glm::vec3 axis, float bias) {
        float len = glm::length(axis);
        // The cross product of parallel edges is about zero and names no axis. Returning true
        // means "not separated here", so the other axes decide.
        if (len < 1e-6f) return true;
        axis /= len;
        float rm = 0.f, rf = 0.f;
        for (int i = 0; i < 3; ++i) {
            rm += std::abs(glm::dot(am[i], axis)) * m.halfExtents[i];
            rf += std::abs(glm::dot(af[i], axis)) * f.halfExtents[i];
        }
        float dist = glm::dot(d, axis);
        // The projected half sizes less the centre distance: two cubes of half size 0.5 with
        // centres 0.8 apart on X overlap by 0.2. Zero or less on one axis proves the boxes apart
        // and ends the whole test.
        float depth = rm + rf - std::abs(dist);
        if (depth <= 0.f) return false;
        // With the 1.05 bias, an edge overlap of 1.0 ranks as 1.05 and loses to a face overlap of
        // 1.02. The axis is flipped where needed so that it points from f to m.
        if (depth * bias < bestDepth) {
            bestDepth = depth * bias;
            bestAxis = dist < 0 ? -axis : axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(af[i], 1.f) || !test(am[i], 1.f)) return std::nullopt;
    // Edge axes only win clearly: face normals give steadier sliding.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(glm::cross(am[i], af[j]), 1.05f)) return std::nullopt;
    // Recompute the true depth along the chosen axis (the bias only ranks).
    float rm = 0.f, rf = 0.f;
    for (int i = 0; i < 3; ++i) {
        rm += std::abs(glm::dot(am[i], bestAxis)) * m.halfExtents[i];
        rf += std::abs(glm::dot(af[i], bestAxis)) * f.halfExtents[i];
    }
    return Shape::Contact{bestAxis, rm + rf - std::abs(glm::dot(d, bestAxis))};
}

// Entry distance of a ray into a sphere, or a negative number.
float RaySphere(const glm::vec3& o, const glm::vec3& dir, const glm::vec3& c, float r) {
    glm::vec3 oc = o - c;
    float b = glm::dot(oc, dir), cc = glm::dot(oc, oc) - r * r;
    float disc = b * b - cc;
    if (disc < 0.f) return -1.f;
    return -b - std::sqrt(disc);
}

}  // namespace

Shape Shape::Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
    Shape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.rotation = rotation;
    s.halfExtents = halfExtents;
    return s;
}

Shape Shape::Sphere(const glm::vec3& center, float radius) {
    Shape s;
    s.kind = ShapeKind::Sphere;
    s.center = s.a = s.b = center;
    s.radius = radius;
    return s;
}

Shape Shape::Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.center = (a + b) * 0.5f;
    s.a = a;
    s.b = b;
    s.radius = radius;
    return s;
}

Bounds Shape::bounds() const {
    if (round()) {
        glm::vec3 r(radius);
        return Bounds::FromMinMax(glm::min(a, b) - r, glm::max(a, b) + r);
    }
    glm::mat3 m = glm::mat3_cast(rotation);
    glm::vec3 e(0.f);
    // Each column of m is a turned box axis; adding up their absolute parts gives the tightest
    // axis-aligned box. A cube of half size 1 turned 45 degrees about Y reaches 1.414 on X and Z,
    // and 1 on Y.
    for (int i = 0; i < 3; ++i) e += glm::abs(m[i]) * halfExtents[i];
    Bounds out;
    out.center = center;
    out.extents = e;
    return out;
}

float Shape::thinnest() const {
    if (round()) return radius;
    return std::min(halfExtents.x, std::min(halfExtents.y, halfExtents.z));
}

std::optional<Shape::Contact> Shape::Penetration(const Shape& mover, const Shape& fixed) {
    if (mover.round() && fixed.round()) return RoundVsRound(mover, fixed);
    if (mover.round()) return RoundVsBox(mover, fixed);
    if (fixed.round()) {
        // RoundVsBox wants the round shape first, so the arguments are swapped and the normal is
        // turned round to push the mover again.
        auto c = RoundVsBox(fixed, mover);
        if (c) c->normal = -c->normal;
        return c;
    }
    return BoxVsBox(mover, fixed);
}

std::optional<Shape::Hit> Shape::Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance) const {
    if (glm::dot(dir, dir) < 0.5f) return std::nullopt;  // not a unit direction
    if (kind == ShapeKind::Box) {
        glm::quat inv = glm::inverse(rotation);
        glm::vec3 o = inv * (origin - center), d = inv * dir;
        // Intersects the ray with three slabs, keeping the latest entry and the earliest exit.
        // With half size 1, from z = -5 along +Z, X and Y are parallel and inside their slabs, and
        // Z gives 4 and 6: the hit is at 4 with normal -Z.
        float tmin = -1e30f, tmax = 1e30f;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(d[i]) < 1e-12f) {
                if (o[i] < -halfExtents[i] || o[i] > halfExtents[i]) return std::nullopt;
                continue;
            }
            float t1 = (-halfExtents[i] - o[i]) / d[i], t2 = (halfExtents[i] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > tmin) {
                tmin = t1;
                axis = i;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return std::nullopt;
        }
        // A negative tmin means that the ray starts inside the box or that the box is behind it.
        if (axis < 0 || tmin < 0.f || tmin > maxDistance) return std::nullopt;
        glm::vec3 n(0.f);
        n[axis] = d[axis] > 0 ? -1.f : 1.f;
        return Hit{tmin, rotation * n};
    }
    // Round: starts inside?
    if (glm::length(origin - ClosestOnSegment(origin, a, b)) < radius) return std::nullopt;
    float best = -1.f;
    // The origin is outside by now, so the smallest non-negative entry into any part is the entry
    // into the whole shape.
    auto consider = [&](float t) {
        if (t >= 0.f && (best < 0.f || t < best)) best = t;
    };
    consider(RaySphere(origin, dir, a, radius));
    if (kind == ShapeKind::Capsule) {
        consider(RaySphere(origin, dir, b, radius));
        glm::vec3 ba = b - a, oa = origin - a;
        float baba = glm::dot(ba, ba), bard = glm::dot(ba, dir), baoa = glm::dot(ba, oa);
        float rdoa = glm::dot(dir, oa), oaoa = glm::dot(oa, oa);
        float A = baba - bard * bard, B = baba * rdoa - baoa * bard, C = baba * oaoa - baoa * baoa - radius * radius * baba;
        float h = B * B - A * C;
        // Tests the side of the capsule as an endless cylinder; A is about 0 for a ray along the
        // axis, which leaves the end spheres to decide. With a (0,0,0), b (0,2,0), radius 0.5 and
        // a ray from (-3,1,0) along +X, A = 4, B = -12, C = 35 and t = 2.5.
        if (A > 1e-9f && h >= 0.f) {
            float t = (-B - std::sqrt(h)) / A;
            float y = baoa + t * bard;
            // y is the position along the axis scaled by the segment length, so 0 to baba spans
            // the segment; beyond it the end spheres apply.
            if (y > 0.f && y < baba) consider(t);
        }
    }
    if (best < 0.f || best > maxDistance) return std::nullopt;
    glm::vec3 p = origin + dir * best;
    glm::vec3 n = p - ClosestOnSegment(p, a, b);
    float len = glm::length(n);
    return Hit{best, len > kTiny ? n / len : -dir};
}

}  // namespace engine

/*
 * Turns the control points into a world-space polyline and answers distance queries on it. Build
 * fills two parallel arrays, the vertices and the path length up to each, and keeps them until the
 * transform version or point count changes. Queries reach Build directly or through Locate, so the
 * arrays hold at least one entry when they are read. The closest-point query finds a distance
 * first and then converts it to a point.
 */
#include "engine/fx/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
glm::vec3 Cubic(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, float t) {
    const float u = 1.f - t;
    return u * u * u * a + 3.f * u * u * t * b + 3.f * u * t * t * c + t * t * t * d;
}
}  // namespace

void BezierPath::Reflect(TypeBuilder<BezierPath>& t) {
    t.Field("points", &BezierPath::points).Field("spacing", &BezierPath::spacing);
}

void BezierPath::Build() const {
    const std::uint64_t version = transform().Version();
    // Moving a point or altering spacing leaves both tests unchanged, so code that does so must
    // call Changed() to force a rebuild.
    if (version == _builtVersion && points.size() == _builtCount && !_verts.empty()) return;
    _builtVersion = version;
    _builtCount = points.size();
    _verts.clear();
    _cumulative.clear();
    const glm::mat4 m = transform().localToWorldMatrix();
    auto world = [&](const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.f)); };
    if (points.size() < 4) {
        _verts.push_back(points.empty() ? transform().position() : world(points.front()));
        _cumulative.push_back(0.f);
        return;
    }
    // Dense samples first, then even spacing along them.
    std::vector<glm::vec3> dense;
    const float step = spacing > 0 ? spacing : 0.1f;
    // Neighbouring segments share an anchor, hence the step of 3. Points that do not complete a
    // segment are ignored: with 6 points only the first 4 are used.
    for (std::size_t s = 0; s + 3 < points.size(); s += 3) {
        const glm::vec3 a = world(points[s]), b = world(points[s + 1]), c = world(points[s + 2]), d = world(points[s + 3]);
        const float approx = glm::distance(a, b) + glm::distance(b, c) + glm::distance(c, d);
        // The control polygon is never shorter than its curve, so this takes about four or more
        // samples per step. A polygon 3 long with a step of 0.5 gives 3 / 0.5 * 4 = 24.
        const int n = std::clamp(static_cast<int>(std::ceil(approx / step * 4.f)), 4, 100000);
        // Later segments skip i = 0, which would repeat the previous segment's end point.
        for (int i = (s == 0 ? 0 : 1); i <= n; ++i) dense.push_back(Cubic(a, b, c, d, static_cast<float>(i) / n));
    }
    _verts.push_back(dense.front());
    _cumulative.push_back(0.f);
    float since = 0.f;
    for (std::size_t i = 1; i < dense.size(); ++i) {
        const float seg = glm::distance(dense[i - 1], dense[i]);
        since += seg;
        // The last sample is kept even when it falls short of a full step, so the polyline ends on
        // the final anchor.
        if (since >= step || i + 1 == dense.size()) {
            // Adds the straight distance between kept vertices, not the sum in since, so that
            // lengths match the polyline being queried.
            _cumulative.push_back(_cumulative.back() + glm::distance(_verts.back(), dense[i]));
            _verts.push_back(dense[i]);
            since = 0.f;
        }
    }
}

float BezierPath::length() const {
    Build();
    return _cumulative.back();
}

// Picks the last vertex at or before the distance. With cumulative lengths 0, 1, 3, a distance of
// 2 gives i = 1 and t = 0.5; a distance of 3 falls on the last vertex and becomes i = 1, t = 1, so
// i + 1 stays valid. A single vertex gives 0 and 0, which callers must check for.
void BezierPath::Locate(float distance, std::size_t& i, float& t) const {
    Build();
    const float d = std::clamp(distance, 0.f, _cumulative.back());
    auto it = std::upper_bound(_cumulative.begin(), _cumulative.end(), d);
    i = it == _cumulative.begin() ? 0 : static_cast<std::size_t>(it - _cumulative.begin()) - 1;
    if (i + 1 >= _verts.size()) {
        i = _verts.size() >= 2 ? _verts.size() - 2 : 0;
        t = _verts.size() >= 2 ? 1.f : 0.f;
        return;
    }
    const float seg = _cumulative[i + 1] - _cumulative[i];
    t = seg > 0 ? (d - _cumulative[i]) / seg : 0.f;
}

glm::vec3 BezierPath::GetPointAtDistance(float distance) const {
    std::size_t i;
    float t;
    Locate(distance, i, t);
    if (_verts.size() < 2) return _verts.front();
    return glm::mix(_verts[i], _verts[i + 1], t);
}

glm::vec3 BezierPath::GetDirectionAtDistance(float distance) const {
    std::size_t i;
    float t;
    Locate(distance, i, t);
    if (_verts.size() < 2) return transform().forward();
    const glm::vec3 d = _verts[i + 1] - _verts[i];
    const float len = glm::length(d);
    return len > 0 ? d / len : transform().forward();
}

glm::quat BezierPath::GetRotationAtDistance(float distance) const {
    return Mathf::LookRotation(GetDirectionAtDistance(distance), glm::vec3(0, 1, 0));
}

// Projects the point onto each piece, clamped to its ends, and compares squared distances. On a
// tie the earlier piece wins.
float BezierPath::GetClosestDistanceAlongPath(const glm::vec3& p) const {
    Build();
    if (_verts.size() < 2) return 0.f;
    float best = std::numeric_limits<float>::max(), bestDistance = 0.f;
    for (std::size_t i = 0; i + 1 < _verts.size(); ++i) {
        const glm::vec3 a = _verts[i], ab = _verts[i + 1] - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
        const glm::vec3 q = a + ab * t;
        const float d2 = glm::dot(p - q, p - q);
        if (d2 < best) {
            best = d2;
            bestDistance = _cumulative[i] + (_cumulative[i + 1] - _cumulative[i]) * t;
        }
    }
    return bestDistance;
}

glm::vec3 BezierPath::GetClosestPointOnPath(const glm::vec3& p) const {
    return GetPointAtDistance(GetClosestDistanceAlongPath(p));
}

}  // namespace engine

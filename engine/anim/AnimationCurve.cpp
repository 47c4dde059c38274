/*
 * Evaluates a curve from keys sorted by time. Evaluate first maps a time outside the keys back
 * into their range according to the wrap mode, then finds the two neighbouring keys by binary
 * search and hands them to EvaluateSegment. The constructor, SetKeys and AddKey all keep the sort
 * order that this search depends on.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Keyframe::Reflect(TypeBuilder<Keyframe>& t) {
    t.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent)
        .Field("inWeight", &Keyframe::inWeight)
        .Field("outWeight", &Keyframe::outWeight)
        .Field("weightedMode", &Keyframe::weightedMode);
}

void AnimationCurve::Reflect(TypeBuilder<AnimationCurve>& t) {
    t.Field("keys", &AnimationCurve::_keys)
        .Field("preWrapMode", &AnimationCurve::_preWrapMode)
        .Field("postWrapMode", &AnimationCurve::_postWrapMode);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { Sort(); }

// The stable sort keeps keys of equal time in the order given, which decides the value on each
// side of a jump.
void AnimationCurve::Sort() {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    Sort();
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // upper_bound places the new key behind existing keys of the same time: adding time 1 to keys
    // at 0, 1 and 1 returns index 3.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    it = _keys.insert(it, key);
    return static_cast<int>(it - _keys.begin());
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Both facing tangents get the chord's slope, which makes the cubic a straight line. Equal
    // times would divide by zero, so they get slope 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return AnimationCurve({Keyframe(t0, v0, 0.f, slope), Keyframe(t1, v1, slope, 0.f)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Flat tangents reduce the cubic to 3u^2 - 2u^3, so a quarter of the way in time covers about
    // 0.156 of the value change.
    return AnimationCurve({Keyframe(t0, v0, 0.f, 0.f), Keyframe(t1, v1, 0.f, 0.f)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    if (_keys.size() == 1) return _keys.front().value;
    const float first = _keys.front().time;
    const float last = _keys.back().time;
    const float span = last - first;
    if (time < first || time > last) {
        WrapMode mode = time < first ? _preWrapMode : _postWrapMode;
        // A zero span also ends here, since the fmod and the division below need a positive one.
        if (mode == WrapMode::Once || mode == WrapMode::ClampForever || span <= 0.f) {
            return time < first ? _keys.front().value : _keys.back().value;
        }
        float offset = std::fmod(time - first, span);
        // fmod keeps the sign of its first argument, so times before the first key need a shift
        // into the range.
        if (offset < 0.f) offset += span;
        if (mode == WrapMode::PingPong) {
            // Odd cycles run backwards. With keys from 0 to 2, time 2.5 has offset 0.5 in cycle 1
            // and maps to 1.5; time -0.5 has offset 1.5 in cycle -1 and maps to 0.5.
            float cycles = std::floor((time - first) / span);
            bool back = static_cast<long long>(cycles) % 2 != 0;
            time = back ? last - offset : first + offset;
        } else {
            time = first + offset;
        }
    }
    auto it = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (it == _keys.begin()) return _keys.front().value;
    if (it == _keys.end()) return _keys.back().value;
    return EvaluateSegment(*(it - 1), *it, time);
}

float AnimationCurve::EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) const {
    const float dx = b.time - a.time;
    if (dx <= 0.f) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float u = (time - a.time) / dx;
    const bool outWeighted = (static_cast<int>(a.weightedMode) & static_cast<int>(WeightedMode::Out)) != 0;
    const bool inWeighted = (static_cast<int>(b.weightedMode) & static_cast<int>(WeightedMode::In)) != 0;
    if (!outWeighted && !inWeighted) {
        // Tangents are slopes per unit of time, so they are scaled by dx to fit u, which runs from
        // 0 to 1.
        const float m0 = a.outTangent * dx, m1 = b.inTangent * dx;
        const float u2 = u * u, u3 = u2 * u;
        return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * m1;
    }
    const float w0 = outWeighted ? std::clamp(a.outWeight, 0.f, 1.f) : 1.f / 3.f;
    const float w1 = inWeighted ? std::clamp(b.inWeight, 0.f, 1.f) : 1.f / 3.f;
    // Bezier on the unit segment: x handles at w0 and 1 - w1, y along the tangents.
    const float x1 = w0, x2 = 1.f - w1;
    const float y0 = a.value, y1 = a.value + w0 * dx * a.outTangent, y2 = b.value - w1 * dx * b.inTangent, y3 = b.value;
    auto bez = [](float p0, float p1, float p2, float p3, float s) {
        float r = 1.f - s;
        return r * r * r * p0 + 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s * p3;
    };
    // x(s) rises monotonically for handles inside the segment: bisection finds s with x(s) = u.
    float lo = 0.f, hi = 1.f, s = u;
    // Each pass halves the bracket around s, so the fixed count bounds the work and leaves an
    // interval of 2^-40.
    for (int i = 0; i < 40; ++i) {
        s = 0.5f * (lo + hi);
        float x = bez(0.f, x1, x2, 1.f, s);
        if (x < u) lo = s;
        else hi = s;
    }
    s = 0.5f * (lo + hi);
    return bez(y0, y1, y2, y3, s);
}

}  // namespace engine

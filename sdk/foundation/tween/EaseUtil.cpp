/*
 * Turns an easing type into a plain function pointer, then either evaluates it for one ratio or
 * samples it into an animation curve. Both paths look types up through Of and join two easings
 * with the same Split and SplitAt helpers, so a sampled curve agrees with direct evaluation at its
 * keys. The easings hold no state and do not clamp their input.
 */
#include "sdk/foundation/tween/EaseUtil.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Halvern {

// Position is the numeric EaseType value: QuadIn is 3 and sits fourth.
const EaseUtil::Function EaseUtil::Functions[21] = {
    Linear,  SineIn,  SineOut, QuadIn, QuadOut, CubicIn,   CubicOut,   QuartIn,  QuartOut,  QuintIn, QuintOut,
    ExpoIn,  ExpoOut, CircIn,  CircOut, BackIn, BackOut,   ElasticIn,  ElasticOut, BounceIn, BounceOut,
};

EaseUtil::Function EaseUtil::Of(EaseType type) {
    const int i = static_cast<int>(type);
    // Both bounds are tested because an integer cast to EaseType can hold a number outside the
    // table, even a negative one.
    if (i >= 0 && i < 21) return Functions[i];
    engine::Log::Error("[Halvern.EaseUtil] easing type " + std::to_string(i) + " does not exist: easing linearly");
    return Linear;
}

float EaseUtil::Interpolate(EaseType type, float t) { return Of(type)(t); }

namespace {

float Split(EaseUtil::Function a, EaseUtil::Function b, float t) {
    if (t < 0.5f) return 0.5f * a(2.f * t);
    return 0.5f * b(2.f * t - 1.f) + 0.5f;
}

// The joint p sets both the time and the height at which A hands over to B. With p 0.25 and t 0.5,
// B runs at 0.25 / 0.75 = 1/3 and its result is scaled by 0.75 and raised by 0.25.
float SplitAt(EaseUtil::Function a, EaseUtil::Function b, float t, float p) {
    // An empty half is never divided by: at p 0 everything is B, at p 1 the end is A's end.
    if (t < p && p > 0.f) return p * a(t / p);
    if (!(p < 1.f)) return p * a(1.f);
    return p + (1.f - p) * b((t - p) / (1.f - p));
}

}  // namespace

float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t) { return Split(Of(typeA), Of(typeB), t); }

float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t, float p) {
    return SplitAt(Of(typeA), Of(typeB), t, p);
}

void EaseUtil::ToAnimationCurve(engine::AnimationCurve* curve, EaseType type, std::uint16_t keyCount,
                                engine::WeightedMode weightedMode) {
    if (!curve) return;
    AnimationCurveJob(curve, Of(type), keyCount, weightedMode);
}

void EaseUtil::ToAnimationCurve(engine::AnimationCurve* curve, EaseType typeA, EaseType typeB, std::uint16_t keyCount,
                                engine::WeightedMode weightedMode) {
    if (!curve) return;
    // Looked up once before sampling, so an unknown type logs one error for the curve and not one
    // for each key.
    const Function a = Of(typeA), b = Of(typeB);
    AnimationCurveJob(curve, [=](float t) { return Split(a, b, t); }, keyCount, weightedMode);
}

void EaseUtil::ToAnimationCurve(engine::AnimationCurve* curve, EaseType typeA, EaseType typeB, float p,
                                std::uint16_t keyCount, engine::WeightedMode weightedMode) {
    if (!curve) return;
    const Function a = Of(typeA), b = Of(typeB);
    AnimationCurveJob(curve, [=](float t) { return SplitAt(a, b, t, p); }, keyCount, weightedMode);
}

void EaseUtil::AnimationCurveJob(engine::AnimationCurve* curve, const std::function<float(float)>& easeFunc,
                                 std::uint16_t keyCount, engine::WeightedMode weightedMode) {
    if (!curve) return;
    // At least two keys are made, so the curve has both a start and an end.
    const int n = keyCount < 2 ? 2 : keyCount;
    const double step = 1.0 / n;
    std::vector<engine::Keyframe> keys;
    keys.reserve(n);
    for (int i = 0; i < n; ++i) {
        // The last key is pinned to 1 while the others step by 1/n, so the final gap is twice as
        // wide: 4 keys fall at 0, 0.25, 0.5 and 1.
        const float time = i == n - 1 ? 1.f : static_cast<float>(i * step);
        engine::Keyframe k(time, easeFunc(time));
        k.weightedMode = weightedMode;
        keys.push_back(k);
    }
    curve->SetKeys(std::move(keys));
}

float EaseUtil::Linear(float t) { return t; }
float EaseUtil::SineIn(float t) { return static_cast<float>(1.0 - std::cos(t * PI_HALF)); }
float EaseUtil::SineOut(float t) { return static_cast<float>(std::sin(t * PI_HALF)); }
float EaseUtil::QuadIn(float t) { return t * t; }
// Equals 1 - (1 - t)^2, so t 0.5 gives 0.75.
float EaseUtil::QuadOut(float t) { return -(t - 2.f) * t; }
float EaseUtil::CubicIn(float t) { return static_cast<float>(std::pow(static_cast<double>(t), 3.0)); }
float EaseUtil::CubicOut(float t) {
    const float u = t - 1.f;
    return u * u * u + 1.f;
}
float EaseUtil::QuartIn(float t) { return static_cast<float>(std::pow(static_cast<double>(t), 4.0)); }
float EaseUtil::QuartOut(float t) {
    const float u = t - 1.f;
    const float cube = static_cast<float>(std::pow(static_cast<double>(u), 3.0));
    // An even power loses the sign of u, hence the negation; the odd powers in CubicOut and
    // QuintOut keep it and just add 1.
    return -(u * cube - 1.f);
}
float EaseUtil::QuintIn(float t) { return static_cast<float>(std::pow(static_cast<double>(t), 5.0)); }
float EaseUtil::QuintOut(float t) {
    const float u = t - 1.f;
    const float fourth = static_cast<float>(std::pow(static_cast<double>(u), 4.0));
    return u * fourth + 1.f;
}
float EaseUtil::ExpoIn(float t) {
    const float e = 10.f * (t - 1.f);
    return static_cast<float>(std::pow(2.0, static_cast<double>(e)));
}
float EaseUtil::ExpoOut(float t) {
    const float e = -10.f * t;
    return 1.f - static_cast<float>(std::pow(2.0, static_cast<double>(e)));
}
// Needs t within -1..1; beyond that the root's argument is negative and the result is not a
// number.
float EaseUtil::CircIn(float t) {
    const float inner = 1.f - t * t;
    return static_cast<float>(-(std::sqrt(static_cast<double>(inner)) - 1.0));
}
float EaseUtil::CircOut(float t) {
    const float u = t - 1.f;
    return std::sqrt(1.f - u * u);
}
// The factors differ by 1, so t 1 gives exactly the end value up to rounding; the curve first dips
// to about -0.1 near t 0.42.
float EaseUtil::BackIn(float t) { return t * t * (2.70158f * t - 1.70158f); }
float EaseUtil::BackOut(float t) {
    const float u = t - 1.f;
    return u * u * (2.70158f * u + 1.70158f) + 1.f;
}

namespace {
constexpr float kPeriod = 0.3f;
// A quarter of kPeriod, which puts the sine at -1 where ElasticIn ends and ElasticOut starts,
// giving 1 and 0 there. Change the two together.
constexpr float kShift = 0.075f;
}  // namespace

float EaseUtil::ElasticIn(float t) {
    const float u = t - 1.f;
    const float s = u - kShift;
    return static_cast<float>(-std::pow(2.0, 10.0 * u) * std::sin(s * TAU / static_cast<double>(kPeriod)));
}
float EaseUtil::ElasticOut(float t) {
    const float s = t - kShift;
    return static_cast<float>(std::pow(2.0, -10.0 * t) * std::sin(s * TAU / static_cast<double>(kPeriod)) + 1.0);
}
// BounceOut turned about the centre, so the small bounces come first.
float EaseUtil::BounceIn(float t) { return 1.f - BounceOut(1.f - t); }
// Four parabolas of equal steepness whose low points rise from 0 to 0.75, 0.9375 and 0.984375.
// Neighbours meet at about 1 on each threshold, so limits, offsets and heights depend on one
// another.
float EaseUtil::BounceOut(float t) {
    if (t < 0.363636f) return 7.5625f * t * t;
    if (t < 0.727273f) {
        const float u = t - 0.545455f;
        return 7.5625f * u * u + 0.75f;
    }
    if (t < 0.909091f) {
        const float u = t - 0.818182f;
        return 7.5625f * u * u + 0.9375f;
    }
    const float u = t - 0.954545f;
    return 7.5625f * u * u + 0.984375f;
}

}  // namespace Halvern

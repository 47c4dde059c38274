#pragma once
// The kit's easing functions (Penner's equations): each maps a time ratio, normally 0..1, to a
// progress value, normally 0 at 0 and 1 at 1 with overshoot between for Back and Elastic. The
// exponential, elastic and bounce easings are not cut off at the ends (ExpoIn(0) is 2^-10,
// BounceOut(1) is 1.0000002). An easing type outside the enumeration logs one error per call and
// eases linearly.
#include <cstdint>
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "sdk/foundation/tween/EaseTypes.h"

namespace Halvern {

class EaseUtil {
public:
    using Function = float (*)(float);
    static constexpr double PI_HALF = 1.5707963267948966;
    static constexpr double TAU = 6.283185307179586;
    static const Function Functions[21];

    static float Interpolate(EaseType type, float t);
    // A below the half, B above: 0.5 fA(2t), or 0.5 fB(2t - 1) + 0.5.
    static float Interpolate(EaseType typeA, EaseType typeB, float t);
    // Joined at p: p fA(t / p) below p, p + (1 - p) fB((t - p) / (1 - p)) from p on. At p 0 or 1
    // the empty half is never used, so no ratio gives not-a-number.
    static float Interpolate(EaseType typeA, EaseType typeB, float t, float p);

    // Fills the curve with max(keyCount, 2) samples at 0, 1/n, ..., (n - 2)/n and 1, flat
    // tangents, the given weighting. A null curve is left alone.
    static void ToAnimationCurve(engine::AnimationCurve* curve, EaseType type, std::uint16_t keyCount,
                                 engine::WeightedMode weightedMode = engine::WeightedMode::Both);
    static void ToAnimationCurve(engine::AnimationCurve* curve, EaseType typeA, EaseType typeB, std::uint16_t keyCount,
                                 engine::WeightedMode weightedMode = engine::WeightedMode::Both);
    static void ToAnimationCurve(engine::AnimationCurve* curve, EaseType typeA, EaseType typeB, float p,
                                 std::uint16_t keyCount, engine::WeightedMode weightedMode = engine::WeightedMode::Both);
    static void AnimationCurveJob(engine::AnimationCurve* curve, const std::function<float(float)>& easeFunc,
                                  std::uint16_t keyCount, engine::WeightedMode weightedMode);

    static float Linear(float t);
    static float SineIn(float t);
    static float SineOut(float t);
    static float QuadIn(float t);
    static float QuadOut(float t);
    static float CubicIn(float t);
    static float CubicOut(float t);
    static float QuartIn(float t);
    static float QuartOut(float t);
    static float QuintIn(float t);
    static float QuintOut(float t);
    static float ExpoIn(float t);
    static float ExpoOut(float t);
    static float CircIn(float t);
    static float CircOut(float t);
    static float BackIn(float t);
    static float BackOut(float t);
    static float ElasticIn(float t);
    static float ElasticOut(float t);
    static float BounceIn(float t);
    static float BounceOut(float t);

    // Functions[type], or Linear with an error line for a type outside the table.
    static Function Of(EaseType type);
};

}  // namespace Halvern

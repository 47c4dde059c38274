/*
 * Computes easing curves in closed form and without state: one switch picks the formula, and
 * helpers hold the Out forms of bounce and elastic. Their In form is the Out form turned round, 1
 * - f(1 - t), and their InOut form runs In over the first half of the time and Out over the
 * second, each at half height. There is no general clamp on t, so Linear, for one, passes values
 * outside [0, 1] straight through.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness that meet at height 1. Each shift is the middle of its piece
// and each added constant the lowest point there: the second runs from 1/2.75 to 2/2.75, dips to
// 0.75 at 1.5/2.75 and is back at 7.5625 * (0.5/2.75)^2 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t, float amplitude, float period) {
    // The ends are returned exactly, because the decaying wave has not quite died out at t = 1.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    float p = period > 0.f ? period : 0.3f;
    float a = amplitude;
    float s;
    // An amplitude between 0 and 1 would push asin's argument above 1 and give NaN, so it is
    // raised to 1. There asin(1) is a quarter turn, hence p / 4. Both branches choose s so that
    // the wave is -1 at t = 0 and the curve starts at 0.
    if (a < 1.f) {
        a = 1.f;
        s = p / 4.f;
    } else {
        s = p / (2.f * kPi) * std::asin(1.f / a);
    }
    return a * std::pow(2.f, -10.f * t) * std::sin((t - s) * (2.f * kPi) / p) + 1.f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float o, float period) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine: return std::sin(t * kPi / 2.f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.f);
        case Ease::InQuad: return t * t;
        case Ease::Unset:
        case Ease::OutQuad: return -t * (t - 2.f);
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.f;
            return u * u * u + 1.f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.f * t * t * t;
            // u runs from -1 to 0 over the second half: t = 0.75 gives u = -0.5 and 0.5 * -0.125 +
            // 1 = 0.9375.
            float u = 2.f * t - 2.f;
            return 0.5f * u * u * u + 1.f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.f;
            return 1.f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.f * t * t * t * t;
            // u is not doubled here, so the factor 8 does the scaling: at t = 0.5 it gives 1 - 8 *
            // 0.0625 = 0.5, where the first half ends.
            float u = t - 1.f;
            return 1.f - 8.f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.f;
            return u * u * u * u * u + 1.f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.f * t * t * t * t * t;
            float u = 2.f * t - 2.f;
            return 0.5f * u * u * u * u * u + 1.f;
        }
        // The power alone would start at 2^-10 instead of 0.
        case Ease::InExpo: return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
        case Ease::OutExpo: return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            return t < 0.5f ? 0.5f * std::pow(2.f, 20.f * t - 10.f) : 1.f - 0.5f * std::pow(2.f, -20.f * t + 10.f);
        // The max keeps a t slightly above 1 from giving the root of a negative number.
        case Ease::InCirc: return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
        case Ease::OutCirc: {
            float u = t - 1.f;
            return std::sqrt(std::max(0.f, 1.f - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.f - std::sqrt(std::max(0.f, 1.f - 4.f * t * t)));
            float u = 2.f * t - 2.f;
            return 0.5f * (std::sqrt(std::max(0.f, 1.f - u * u)) + 1.f);
        }
        // `o` is the amplitude here, so a call with the default arguments uses 1.70158.
        case Ease::InElastic: return 1.f - OutElastic(1.f - t, o, period);
        case Ease::OutElastic: return OutElastic(t, o, period);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * (1.f - OutElastic(1.f - 2.f * t, o, period))
                            : 0.5f * OutElastic(2.f * t - 1.f, o, period) + 0.5f;
        // Negative while t < o / (o + 1), about 0.63 with the default overshoot.
        case Ease::InBack: return t * t * ((o + 1.f) * t - o);
        case Ease::OutBack: {
            float u = t - 1.f;
            return u * u * ((o + 1.f) * u + o) + 1.f;
        }
        case Ease::InOutBack: {
            // The halves meet at 0.5 whatever s is, since it cancels out at u = 1 and u = -1.
            float s = o * 1.525f;
            if (t < 0.5f) {
                float u = 2.f * t;
                return 0.5f * (u * u * ((s + 1.f) * u - s));
            }
            float u = 2.f * t - 2.f;
            return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
        }
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1.f - OutBounce(1.f - 2.f * t)) : 0.5f * OutBounce(2.f * t - 1.f) + 0.5f;
    }
    // A value outside the enumerators reads as linear.
    return t;
}

}  // namespace engine

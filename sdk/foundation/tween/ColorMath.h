#pragma once
// Per-channel colour arithmetic of the colour tweens.
#include "engine/core/Color.h"

namespace Halvern::TweenUtil::ColorMath {

inline engine::Color Sub(const engine::Color& a, const engine::Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
// start + gap * t per channel.
inline engine::Color Lerp(const engine::Color& start, const engine::Color& gap, float t) {
    return {start.r + gap.r * t, start.g + gap.g * t, start.b + gap.b * t, start.a + gap.a * t};
}

}  // namespace Halvern::TweenUtil::ColorMath

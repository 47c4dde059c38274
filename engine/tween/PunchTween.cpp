/*
 * Adds a fading sine offset to a start value: Startup stores that value, and Apply adds Offset to
 * it rather than to the last result, so errors do not build up.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PunchTween::PunchTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                       glm::vec3 punch, float duration, int vibrato, float elasticity)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _punch(punch),
      _vibrato(std::max(1, vibrato)),
      _elasticity(std::clamp(elasticity, 0.f, 1.f)) {}

glm::vec3 PunchTween::Offset(const glm::vec3& punch, int vibrato, float elasticity, float progress) {
    float p = std::clamp(progress, 0.f, 1.f);
    if (p >= 1.f) return glm::vec3(0.f);
    float wave = std::sin(p * static_cast<float>(std::max(1, vibrato)) * std::numbers::pi_v<float>);
    // Every second half-wave is negative. With vibrato 2, elasticity 0.5 and p = 0.75 the sine is
    // -1, becomes -0.5 and fades to -0.125 of the punch.
    if (wave < 0.f) wave *= std::clamp(elasticity, 0.f, 1.f);
    return punch * (wave * (1.f - p));
}

void PunchTween::Startup() {
    if (_getter) _start = _getter();
}

void PunchTween::Apply(float progress) {
    if (_setter) _setter(_start + Offset(_punch, _vibrato, _elasticity, progress));
}

}  // namespace engine

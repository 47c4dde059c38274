/*
 * Moves a value in a straight line while adding parabolic arcs on y; Startup stores the start that
 * Apply hands to At for each progress.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTween::JumpTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, glm::vec3 end,
                     float power, int jumps, float duration)
    : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _power(power),
      _jumps(std::max(1, jumps)) {}

glm::vec3 JumpTween::At(const glm::vec3& start, const glm::vec3& end, float power, int jumps, float progress) {
    glm::vec3 p = start + (end - start) * progress;
    float scaled = std::clamp(progress, 0.f, 1.f) * static_cast<float>(std::max(1, jumps));
    // Fraction of the current arc: with 2 jumps, progress 0.25 gives u = 0.5, the peak, where y
    // rises by the full power.
    float u = scaled - std::floor(scaled);
    if (progress >= 1.f) u = 0.f;
    p.y += power * 4.f * u * (1.f - u);
    return p;
}

void JumpTween::Startup() {
    if (_getter) _start = _getter();
}

void JumpTween::Apply(float progress) {
    if (_setter) _setter(At(_start, _end, _power, _jumps, progress));
}

}  // namespace engine

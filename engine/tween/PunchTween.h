#pragma once
// Punches a 3-vector (a scale or a position): it springs out towards start + punch and swings
// back, `vibrato` half-waves that shrink linearly to nothing, and ends exactly on the start value.
// `elasticity` in [0, 1] is how far the swings past the start go, relative to the outward ones
// (0: never past the start); values outside are clamped.
#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class PunchTween : public Tween {
public:
    PunchTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, glm::vec3 punch,
               float duration, int vibrato, float elasticity);

    // The offset from the start value at a progress in [0, 1].
    static glm::vec3 Offset(const glm::vec3& punch, int vibrato, float elasticity, float progress);

protected:
    void Startup() override;
    void Apply(float progress) override;

private:
    std::function<glm::vec3()> _getter;
    std::function<void(const glm::vec3&)> _setter;
    glm::vec3 _punch;
    int _vibrato;
    float _elasticity;
    glm::vec3 _start{0.f};
};

}  // namespace engine

#pragma once
// A jump to a position: the horizontal and vertical move follow the ease from the start to the
// end, and `jumps` arcs of height `power` are added on top (each a parabola over its share of the
// eased progress), so the tween lands exactly on the end.
#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class JumpTween : public Tween {
public:
    JumpTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, glm::vec3 end,
              float power, int jumps, float duration);

    static glm::vec3 At(const glm::vec3& start, const glm::vec3& end, float power, int jumps, float progress);

protected:
    void Startup() override;
    void Apply(float progress) override;

private:
    std::function<glm::vec3()> _getter;
    std::function<void(const glm::vec3&)> _setter;
    glm::vec3 _end;
    float _power;
    int _jumps;
    glm::vec3 _start{0.f};
};

}  // namespace engine

#pragma once
// Where a camera stands and what its lens is: what a virtual camera asks for and what the brain
// gives the real camera.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct CameraState {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float orthographicSize = 5.f;
    float fieldOfView = 60.f;

    // t in [0, 1]: straight-line position and lens, shortest-arc rotation.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine

#pragma once
// A box that agents walk around: carved out of every surface, widened by the agent radius, at
// the next bake. Switching one on or off (or moving it and switching it off and on) re-bakes on
// the next navigation use; it is not a moving obstacle.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshBaker.h"

namespace engine {

class NavMeshObstacle : public Behaviour {
    ENGINE_TYPE(NavMeshObstacle, Behaviour, "engine.NavMeshObstacle")
public:
    static void Reflect(TypeBuilder<NavMeshObstacle>& t);

    glm::vec3 center{0.f};   // [Units: m] local space
    glm::vec3 size{1.f};     // [Limit: > 0] [Units: m] local space

    NavBox WorldBox() const;

protected:
    void OnActiveChanged(bool on) override;
};

}  // namespace engine

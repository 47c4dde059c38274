#pragma once
// Spins its node by `speed` degrees around x, y and z every frame (per frame, not per second),
// starting from the identity rotation rather than the node's own.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"

namespace nx::corelib {

class KRotate : public engine::Behaviour {
    ENGINE_TYPE(KRotate, engine::Behaviour, "nx.corelib.KRotate")
public:
    static void Reflect(engine::TypeBuilder<KRotate>& t) { t.Field("speed", &KRotate::speed); }

    glm::vec3 speed{0.f};  // [Units: degrees per frame]
    glm::quat localRot{1.f, 0.f, 0.f, 0.f};

    void Update() override;
};

}  // namespace nx::corelib

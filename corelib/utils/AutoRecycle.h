#pragma once
// Sends its pooled object back to the pool lifeTimeSecs seconds of scaled time after each
// enable (a negative lifetime never does); an object the pool does not know is deactivated
// instead. Disabling cancels the pending return. With resetPos the local pose recorded when the
// component woke is restored on every enable.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"

namespace Vellmark::Utils {

class AutoRecycle : public engine::Behaviour {
    ENGINE_TYPE(AutoRecycle, engine::Behaviour, "Vellmark.Utils.AutoRecycle")
public:
    static void Reflect(engine::TypeBuilder<AutoRecycle>& t) {
        t.Field("resetPos", &AutoRecycle::resetPos).Field("lifeTimeSecs", &AutoRecycle::lifeTimeSecs);
    }

    bool resetPos = true;
    float lifeTimeSecs = 0.f;  // [Units: s] negative: never returned

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ReturnLater(float seconds);

    engine::RoutineHandle _routine;
    engine::Transform* _transform = nullptr;
    glm::vec3 _initialPos{0.f};
    glm::vec3 _initialScale{1.f};
    glm::quat _initialQuat{1.f, 0.f, 0.f, 0.f};
};

}  // namespace Vellmark::Utils

#pragma once
// Bobs a UI rectangle: anchored position = origin + direction × |sin(scaled time × speed)|.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace nx::corelib {

class KMove : public engine::Behaviour {
    ENGINE_TYPE(KMove, engine::Behaviour, "nx.corelib.KMove")
public:
    static void Reflect(engine::TypeBuilder<KMove>& t) {
        t.Field("target", &KMove::target).Field("direction", &KMove::direction).Field("speed", &KMove::speed);
    }

    engine::Ref<engine::ui::RectTransform> target;
    glm::vec2 direction{0.f};
    float speed = 0.f;  // [Units: rad/s]
    glm::vec2 origin{0.f};

    void Awake() override;
    void Update() override;
};

}  // namespace nx::corelib

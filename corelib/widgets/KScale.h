#pragma once
// A pop: Play sets the target's scale to maxScale (showing it with autoHide), then it shrinks by
// scaleDownSpeed units a second of scaled time down to minScale, where it stops (and, with
// autoHide, hides the target). Runs on the KUpdate frame queue.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace nx::corelib {

class KScale : public engine::Behaviour {
    ENGINE_TYPE(KScale, engine::Behaviour, "nx.corelib.KScale")
public:
    static void Reflect(engine::TypeBuilder<KScale>& t);

    float maxScale = 2.f;
    float minScale = 1.f;
    bool autoHide = false;
    engine::Ref<engine::Transform> target;
    float currentScale = 0.f;
    float scaleDownSpeed = 0.f;  // [Units: scale per second]

    void Play();
    void ScaleDown();
    void OnDestroy() override;
};

}  // namespace nx::corelib

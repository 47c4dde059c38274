#pragma once
// Tween target: the local scale of a transform, start + gap * ratio per axis (not clamped).
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "sdk/foundation/tween/ITweenJob.h"

namespace Halvern::TweenUtil {

struct ScaleJob final : ITweenJob {
    engine::Ref<engine::Transform> to;
    glm::vec3 start;
    glm::vec3 end;
    glm::vec3 gap;

    ScaleJob(engine::Transform* target, const glm::vec3& s, const glm::vec3& e) : to(target), start(s), end(e), gap(e - s) {}

    bool IsInvalid() const override { return !to || to->IsDestroying(); }
    void Set(float ratio) override { to->SetLocalScale(start + gap * ratio); }
    void SetStart() override { to->SetLocalScale(start); }
    void SetEnd() override { to->SetLocalScale(end); }
};

}  // namespace Halvern::TweenUtil

#pragma once
// Tween target: the local position (in the parent's space) of a transform, start + gap * ratio per axis (not clamped).
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "sdk/foundation/tween/ITweenJob.h"

namespace Halvern::TweenUtil {

struct LocalPositionJob final : ITweenJob {
    engine::Ref<engine::Transform> to;
    glm::vec3 start;
    glm::vec3 end;
    glm::vec3 gap;

    LocalPositionJob(engine::Transform* target, const glm::vec3& s, const glm::vec3& e) : to(target), start(s), end(e), gap(e - s) {}

    bool IsInvalid() const override { return !to || to->IsDestroying(); }
    void Set(float ratio) override { to->SetLocalPosition(start + gap * ratio); }
    void SetStart() override { to->SetLocalPosition(start); }
    void SetEnd() override { to->SetLocalPosition(end); }
};

}  // namespace Halvern::TweenUtil

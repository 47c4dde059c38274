#pragma once
// Tween target: the local rotation of a transform. An in-between rotation is start * Euler(gap * ratio);
// the end write sets the end rotation exactly.
//
// Made from two rotations, the gap is Euler(end) - Euler(start) with each angle in [0, 360): a
// turn from 350 to 10 degrees goes -340 degrees, the long way round. That is the kit's defined
// behaviour and callers rely on it; pass Euler angles for a turn the short way.
// Made from Euler angles, the gap is end - start as passed (0 to 720 about y makes two turns).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "sdk/foundation/tween/ITweenJob.h"

namespace Halvern::TweenUtil {

struct LocalRotationJob final : ITweenJob {
    engine::Ref<engine::Transform> to;
    glm::quat start;
    glm::quat end;
    glm::vec3 gap;

    LocalRotationJob(engine::Transform* target, const glm::quat& s, const glm::quat& e)
        : to(target), start(s), end(e), gap(engine::Mathf::ToEuler(e) - engine::Mathf::ToEuler(s)) {}
    LocalRotationJob(engine::Transform* target, const glm::vec3& s, const glm::vec3& e)
        : to(target), start(engine::Mathf::Euler(s)), end(engine::Mathf::Euler(e)), gap(e - s) {}

    bool IsInvalid() const override { return !to || to->IsDestroying(); }
    void Set(float ratio) override { to->SetLocalRotation(start * engine::Mathf::Euler(gap * ratio)); }
    void SetStart() override { to->SetLocalRotation(start); }
    void SetEnd() override { to->SetLocalRotation(end); }
};

}  // namespace Halvern::TweenUtil

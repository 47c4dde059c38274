#pragma once
// One directed camera shot: whom to follow and how close, when it goes live, what runs when it
// goes live, in between and when it ends. An action left empty does nothing.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hospital {

struct DirectCamera {
    using Action = std::function<void()>;

    DirectCamera() = default;
    DirectCamera(engine::Transform* follow, float orthoSize, float delay, float duration, Action afterDelayActions,
                 Action afterUnlockActions, float betweenDelay, Action betweenActions)
        : Follow(follow), OrthoSize(orthoSize), Delay(delay), Duration(duration),
          AfterDelayActions(std::move(afterDelayActions)), AfterUnlockActions(std::move(afterUnlockActions)),
          BetweenDelay(betweenDelay), BetweenActions(std::move(betweenActions)) {}

    engine::Ref<engine::Transform> Follow;
    float OrthoSize = 10.f;  // [Limit: > 0]
    float Delay = 0.f;       // [Units: s] before the camera goes live
    float Duration = 0.f;    // [Units: s] live after the between step
    Action AfterDelayActions;
    Action AfterUnlockActions;
    float BetweenDelay = 0.f;  // [Units: s]
    Action BetweenActions;
};

}  // namespace hospital

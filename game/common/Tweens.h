#pragma once
// The game's tween presets over the engine's tween library (its default ease applies).
#include <functional>

#include "engine/core/Transform.h"

namespace hospital {

class Tweens {
public:
    // Rewinds the transform's tweens, punches the scale by (0, 1, 0); then onComplete, if given.
    static void RoomUpgradeMeshPunchScale(engine::Transform& t, std::function<void()> onComplete = {});
    static void RoomUpgradeIconPunchScale(engine::Transform& t);
    static void ScaleUp(engine::Transform& t, float duration);
    static void ResetAndScaleUp(engine::Transform& t, float duration);
    static void ScaleDown(engine::Transform& t);
    // Grows to twice its scale, shrinks to 0, then deactivates the object and restores its scale.
    static void ScaleDownAndDisappear(engine::Transform& t);

    Tweens() = delete;
};

}  // namespace hospital

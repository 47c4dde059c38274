/*
 * Starts scale tweens on a transform and returns at once; the tween library carries them on, and
 * follow-up work runs in completion callbacks.
 */
#include "game/common/Tweens.h"

#include "engine/tween/Tweening.h"
#include "engine/core/Object.h"

namespace hospital {

using engine::Tweening;

void Tweens::RoomUpgradeMeshPunchScale(engine::Transform& t, std::function<void()> onComplete) {
    // Rewinding first keeps a punch begun during an earlier one from building on a half-punched
    // scale.
    Tweening::Rewind(t, true);
    auto& punch = Tweening::PunchScale(t, glm::vec3(0.f, 1.f, 0.f), 0.3f, 2, 5.f);
    if (onComplete) punch.OnComplete([cb = std::move(onComplete)] { cb(); });
}

void Tweens::RoomUpgradeIconPunchScale(engine::Transform& t) {
    Tweening::Rewind(t, true);
    Tweening::PunchScale(t, glm::vec3(0.1f, 0.1f, 0.f), 0.3f, 2, 5.f);
}

void Tweens::ScaleUp(engine::Transform& t, float duration) { Tweening::Scale(t, 1.f, duration); }

void Tweens::ResetAndScaleUp(engine::Transform& t, float duration) {
    // Starting from 0 makes the growth run its full range, whatever the scale was before.
    t.SetLocalScale(glm::vec3(0.f));
    Tweening::Scale(t, 1.f, duration);
}

void Tweens::ScaleDown(engine::Transform& t) { Tweening::Scale(t, 0.f, 0.2f); }

void Tweens::ScaleDownAndDisappear(engine::Transform& t) {
    const glm::vec3 original = t.localScale();
    // The callbacks run after this call has returned, when the transform may be gone, so they hold
    // a Ref and test it.
    engine::Ref<engine::Transform> ref(&t);
    Tweening::Scale(t, original * 2.f, 0.25f).OnComplete([ref, original] {
        if (!ref) return;
        Tweening::Scale(*ref, 0.f, 0.2f).OnComplete([ref, original] {
            if (!ref) return;
            // Deactivated before the scale is restored, so the object does not show again at full
            // size.
            ref->object().SetActive(false);
            ref->SetLocalScale(original);
        });
    });
}

}  // namespace hospital

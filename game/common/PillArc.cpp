/*
 * Moves a pill along a curve as a routine, one step per frame, and then settles it on its parent.
 */
#include "game/common/PillArc.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/utilities/CustomLerp.h"

namespace hospital {

engine::Routine PillArc(engine::Ref<engine::Transform> pill, glm::vec3 end, float duration) {
    if (!pill) co_return;
    const glm::vec3 start = pill->position();
    const glm::vec3 apex = CustomLerp::GetMidPoint(start, end, 10.f);
    const glm::vec3 startScale = pill->localScale();
    const glm::vec3 peakScale = startScale * 3.f;
    float elapsed = 0.f;
    while (elapsed < duration) {
        // The pill can be destroyed while the routine is suspended, so it is checked again after
        // each resume.
        if (!pill) co_return;
        const float u = std::clamp(elapsed / duration, 0.f, 1.f);
        pill->SetPosition(CustomLerp::QuadraticLerp(start, apex, end, u));
        // The scale factor is 2 at u = 0.25, 3 at u = 0.5 and 2 again at u = 0.75.
        if (u < 0.5f) pill->SetLocalScale(startScale + (peakScale - startScale) * std::clamp(2.f * u, 0.f, 1.f));
        else pill->SetLocalScale(peakScale + (startScale - peakScale) * std::clamp(2.f * u - 1.f, 0.f, 1.f));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!pill) co_return;
    pill->SetPosition(end);
    // Overrides the world position just set: the pill rests at its parent's origin even if the
    // parent has moved away from end.
    pill->SetLocalPosition(glm::vec3(0.f));
    pill->SetLocalScale(startScale);
}

}  // namespace hospital

/*
 * Turns a change in the player's presence into a short scale routine on the host; the routine
 * starts from the canvas's present scale, so a quick step in and out turns round without a jump.
 */
#include "game/zones/CanvasPop.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"

namespace hospital {

void CanvasPop::Follow(engine::Behaviour& host, engine::ui::Canvas* canvas, bool playerHere) {
    if (playerHere == _scaled) return;
    _scaled = playerHere;
    // Two routines left running would both write the scale each frame.
    host.StopRoutine(std::string("ScaleCanvas"));
    if (canvas) host.StartRoutine(Scale(engine::Ref<engine::ui::Canvas>(canvas), playerHere ? 1.2f : 1.f), "ScaleCanvas");
}

engine::Routine CanvasPop::Scale(engine::Ref<engine::ui::Canvas> canvas, float target) {
    constexpr float kDuration = 0.1f;
    if (!canvas) co_return;
    const glm::vec3 start = canvas->transform().localScale();
    const glm::vec3 end(target);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        if (!canvas) co_return;
        const float u = std::clamp(elapsed / kDuration, 0.f, 1.f);
        // From 1 to 1.2 at half time, u = 0.5 eases to 0.75, a scale of 1.15.
        canvas->transform().SetLocalScale(start + (end - start) * (1.f - (1.f - u) * (1.f - u)));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (canvas) canvas->transform().SetLocalScale(end);
}

}  // namespace hospital

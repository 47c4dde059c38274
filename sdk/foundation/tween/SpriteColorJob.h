#pragma once
// Tween target: the colour of a sprite renderer, start + gap * ratio per channel (not clamped).
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/foundation/tween/ColorMath.h"
#include "sdk/foundation/tween/ITweenJob.h"

namespace Halvern::TweenUtil {

struct SpriteColorJob final : ITweenJob {
    engine::Ref<engine::SpriteRenderer> to;
    engine::Color start;
    engine::Color end;
    engine::Color gap;

    SpriteColorJob(engine::SpriteRenderer* target, const engine::Color& s, const engine::Color& e)
        : to(target), start(s), end(e), gap(ColorMath::Sub(e, s)) {}

    bool IsInvalid() const override { return !to || to->IsDestroying(); }
    void Set(float ratio) override { to->SetColor(ColorMath::Lerp(start, gap, ratio)); }
    void SetStart() override { to->SetColor(start); }
    void SetEnd() override { to->SetColor(end); }
};

}  // namespace Halvern::TweenUtil

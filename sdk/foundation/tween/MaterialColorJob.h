#pragma once
// Tween target: the main colour of a material, start + gap * ratio per channel (not clamped).
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "sdk/foundation/tween/ColorMath.h"
#include "sdk/foundation/tween/ITweenJob.h"

namespace Halvern::TweenUtil {

struct MaterialColorJob final : ITweenJob {
    engine::Ref<engine::Material> to;
    engine::Color start;
    engine::Color end;
    engine::Color gap;

    MaterialColorJob(engine::Material* target, const engine::Color& s, const engine::Color& e)
        : to(target), start(s), end(e), gap(ColorMath::Sub(e, s)) {}

    bool IsInvalid() const override { return !to; }
    void Set(float ratio) override { to->SetColor(ColorMath::Lerp(start, gap, ratio)); }
    void SetStart() override { to->SetColor(start); }
    void SetEnd() override { to->SetColor(end); }
};

}  // namespace Halvern::TweenUtil

#pragma once
// Tween target: the colour of a UI graphic, start + gap * ratio per channel (not clamped).
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "sdk/foundation/tween/ColorMath.h"
#include "sdk/foundation/tween/ITweenJob.h"

namespace Halvern::TweenUtil {

struct GraphicColorJob final : ITweenJob {
    engine::Ref<engine::ui::Graphic> to;
    engine::Color start;
    engine::Color end;
    engine::Color gap;

    GraphicColorJob(engine::ui::Graphic* target, const engine::Color& s, const engine::Color& e)
        : to(target), start(s), end(e), gap(ColorMath::Sub(e, s)) {}

    bool IsInvalid() const override { return !to || to->IsDestroying(); }
    void Set(float ratio) override { to->SetColor(ColorMath::Lerp(start, gap, ratio)); }
    void SetStart() override { to->SetColor(start); }
    void SetEnd() override { to->SetColor(end); }
};

}  // namespace Halvern::TweenUtil

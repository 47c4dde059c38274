/*
 * Animates the single toast item. Show swaps the text, stops a running animation, runs the
 * replaced callback and starts Animate, which moves and fades through Place and runs the stored
 * callback at the end. A missing label, background, transform or canvas group is skipped, and the
 * timing goes on.
 */
#include "sdk/foundation/ui/toast/SimpleToastMessageItemView.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace Halvern::Util {

void SimpleToastMessageItemView::Init(engine::Sprite* bgSprite, engine::Color bgColor, engine::Font* fontAsset,
                                      engine::Material* fontMaterial) {
    if (engine::ui::Image* bg = _imageBg.Get()) {
        // Without a sprite the template's own stays, but the colour is applied either way.
        if (bgSprite) bg->SetSprite(bgSprite);
        bg->SetColor(bgColor);
    }
    SetFont(fontAsset, fontMaterial);
}

void SimpleToastMessageItemView::SetFont(engine::Font* fontAsset, engine::Material* fontMaterial) {
    if (engine::ui::Text* label = _tmpMessage.Get()) {
        label->SetFont(fontAsset);
        label->SetFontSharedMaterial(fontMaterial);
    }
}

void SimpleToastMessageItemView::Show(const std::string& message, Callback doneCallback) {
    if (engine::ui::Text* label = _tmpMessage.Get()) label->SetText(message);
    if (_coShow.IsRunning()) StopRoutine(_coShow);
    _coShow = {};
    // The message on screen gives way: its caller hears that it is gone.
    if (Callback replaced = std::exchange(_doneCallback, {})) replaced();
    _doneCallback = std::move(doneCallback);
    _coShow = StartRoutine(Animate());
}

void SimpleToastMessageItemView::Place(glm::vec2 position, float alpha) {
    if (engine::ui::RectTransform* rt = _rtfSelf.Get()) rt->SetAnchoredPosition(position);
    if (engine::ui::CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(alpha);
}

engine::Routine SimpleToastMessageItemView::Animate() {
    float elapsed = 0.f;
    while (elapsed < kMoveTime) {
        const float t = elapsed / kMoveTime;
        // The clamp stops an overshooting curve from carrying the item past its end point; alpha
        // follows t itself. A curve value of 0.5 gives y 25 here and y 85 on the way out.
        Place(kStart + (kShown - kStart) * std::clamp(_curve.Evaluate(t), 0.f, 1.f), t);
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
    }
    Place(kShown, 1.f);
    co_await engine::RealSeconds(kHoldTime);
    elapsed = 0.f;
    while (elapsed < kMoveTime) {
        const float t = elapsed / kMoveTime;
        Place(kShown + (kGone - kShown) * std::clamp(_curve.Evaluate(t), 0.f, 1.f), 1.f - t);
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
    }
    Place(kGone, 0.f);
    // Cleared before the callback, so that a Show made from it does not try to stop this routine
    // while it is still executing.
    _coShow = {};
    if (Callback done = std::exchange(_doneCallback, {})) done();
}

}  // namespace Halvern::Util

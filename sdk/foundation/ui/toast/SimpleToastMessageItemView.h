#pragma once
// The one toast item: the message on its background slides up into view (0.25 s), holds (2 s)
// and slides further up while fading (0.25 s), on unscaled time so a paused game still shows it.
// A new message replaces the one on screen at once and restarts the animation; the replaced
// message's callback runs then.
#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Halvern::Util {

class SimpleToastMessageItemView : public engine::Behaviour {
    ENGINE_TYPE(SimpleToastMessageItemView, engine::Behaviour, "Halvern.Util.SimpleToastMessageItemView")
public:
    using Callback = std::function<void()>;
    static constexpr float kMoveTime = 0.25f;   // [Units: s]
    static constexpr float kHoldTime = 2.f;     // [Units: s]
    static constexpr glm::vec2 kStart{0.f, 0.f}, kShown{0.f, 50.f}, kGone{0.f, 120.f};

    static void Reflect(engine::TypeBuilder<SimpleToastMessageItemView>& t) {
        t.Field("_imageBg", &SimpleToastMessageItemView::_imageBg)
            .Field("_tmpMessage", &SimpleToastMessageItemView::_tmpMessage)
            .Field("_canvasGroup", &SimpleToastMessageItemView::_canvasGroup)
            .Field("_curve", &SimpleToastMessageItemView::_curve)
            .Field("_rtfSelf", &SimpleToastMessageItemView::_rtfSelf);
    }

    void Init(engine::Sprite* bgSprite, engine::Color bgColor, engine::Font* fontAsset, engine::Material* fontMaterial);
    void SetFont(engine::Font* fontAsset, engine::Material* fontMaterial);
    void Show(const std::string& message, Callback doneCallback);
    bool IsShowing() const { return _coShow.IsRunning(); }

    engine::Ref<engine::ui::Image> _imageBg;
    engine::Ref<engine::ui::Text> _tmpMessage;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::AnimationCurve _curve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    engine::Ref<engine::ui::RectTransform> _rtfSelf;

private:
    engine::Routine Animate();
    void Place(glm::vec2 position, float alpha);
    engine::RoutineHandle _coShow;
    Callback _doneCallback;
};

}  // namespace Halvern::Util

/*
 * Turns pointer events into scale tweens on the object's own RectTransform, found once in Awake.
 * Press and release both ask Pressable first, then replace the running tween.
 */
#include "game/ui/ButtonAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweening.h"

namespace hospital {

void ButtonAnimation::Reflect(engine::TypeBuilder<ButtonAnimation>& t) {
    t.Field("_depensOnInteactability", &ButtonAnimation::_depensOnInteactability)
        .Field("_animationDurationIn", &ButtonAnimation::_animationDurationIn)
        .Field("_animationDurationOut", &ButtonAnimation::_animationDurationOut)
        .Field("_toScaleIn", &ButtonAnimation::_toScaleIn)
        .Field("_amplitude", &ButtonAnimation::_amplitude);
}

void ButtonAnimation::Awake() { _rectTransform.Reset(object().GetComponent<engine::ui::RectTransform>()); }

// A button that was found decides alone; _depensOnInteactability matters only when there is none.
bool ButtonAnimation::Pressable() {
    if (!_buttonCached) _buttonCached.Reset(object().GetComponent<engine::ui::Button>());
    if (auto* button = _buttonCached.Get()) return button->interactable();
    return !_depensOnInteactability;
}

void ButtonAnimation::OnPointerDown(engine::ui::PointerEventData&) {
    if (!Pressable() || !_rectTransform) return;
    // A quick tap can release before the shrink ends. Stopping the old tween keeps two from
    // writing the scale at once.
    engine::Tweening::Kill(*_rectTransform, false);
    engine::Tweening::Scale(*_rectTransform, _toScaleIn, _animationDurationIn).SetEase(engine::Ease::InOutQuad);
}

void ButtonAnimation::OnPointerUp(engine::ui::PointerEventData&) {
    if (!Pressable() || !_rectTransform) return;
    engine::Tweening::Kill(*_rectTransform, false);
    // OutBack runs a little past full size before settling at 1, which gives the spring.
    engine::Tweening::Scale(*_rectTransform, 1.f, _animationDurationOut).SetEase(engine::Ease::OutBack, _amplitude);
}

}  // namespace hospital

#pragma once
// A button that shrinks to 0.9 when pressed and springs back when released. It counts as
// pressable when its button is interactable; without a button, only when it does not depend on
// interactability. The button is looked up again on each press until one is found.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace hospital {

class ButtonAnimation : public engine::Behaviour, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
    ENGINE_TYPE(ButtonAnimation, engine::Behaviour, "hospital.ButtonAnimation")
public:
    static void Reflect(engine::TypeBuilder<ButtonAnimation>& t);
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    bool Pressable();

protected:
    void Awake() override;

private:
    bool _depensOnInteactability = true;
    engine::Ref<engine::ui::Button> _buttonCached;
    float _animationDurationIn = 0.05f;   // [Units: s]
    float _animationDurationOut = 0.15f;  // [Units: s]
    float _toScaleIn = 0.9f;
    float _amplitude = 1.f;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
};

}  // namespace hospital

#pragma once
// Opens the configured address when its own button is pressed (bind the press to
// OnClickButton_OpenUrlEvent); another button or an empty address does nothing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Halvern::UIv2 {

class SimpleOpenURLBtn : public engine::Behaviour {
    ENGINE_TYPE(SimpleOpenURLBtn, engine::Behaviour, "Halvern.UIv2.SimpleOpenURLBtn")
public:
    static void Reflect(engine::TypeBuilder<SimpleOpenURLBtn>& t) {
        t.Field("_url", &SimpleOpenURLBtn::_url)
            .Field("_button", &SimpleOpenURLBtn::_button)
            .Method("OnClickButton_OpenUrlEvent", &SimpleOpenURLBtn::OnClickButton_OpenUrlEvent);
    }
    void OnClickButton_OpenUrlEvent(engine::ui::Button* button);

    std::string _url;
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace Halvern::UIv2

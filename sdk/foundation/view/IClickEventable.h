#pragma once
// What a view hears from its controls: the pressed button or the changed toggle itself.

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

namespace Halvern::UIv2 {

class IClickEventable {
public:
    virtual ~IClickEventable() = default;
    virtual void OnButtonEvent(engine::ui::Button* button) = 0;
    virtual void OnToggleEvent(engine::ui::Toggle* toggle) = 0;
};

}  // namespace Halvern::UIv2

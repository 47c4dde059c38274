#pragma once
// The on-screen joystick: a UI element whose area takes a drag. Direction is the offset of the
// finger from the background's centre in units of the background's radius (length at most 1;
// shorter than the dead zone reads as zero), and the handle follows it. Fixed: the background
// stays where it is. Floating: the background jumps to the press point and is shown only while
// pressed. Dynamic: like floating, and the background follows a finger that goes past
// handleRange.
// The stick follows the finger (or the mouse) that pressed it from the press on, below the drag
// threshold too; other fingers pressing or lifting meanwhile leave it alone.
// With nothing pressed, the WASD and arrow keys steer it (the window feeds them). A scripted
// direction (Script) overrides every joystick until Release; headless runs steer through it.
// Steering by keys or script shows the background and moves the handle as a finger would, so
// whatever watches the background sees the doctor steered either way.
#include <glm/glm.hpp>

#include "engine/core/EnumName.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

enum class JoystickType { Fixed, Floating, Dynamic };

class Joystick : public ui::UiBehaviour,
                 public ui::IPointerDownHandler,
                 public ui::IDragHandler,
                 public ui::IPointerUpHandler {
    ENGINE_TYPE(Joystick, ui::UiBehaviour, "engine.Joystick")
public:
    static void Reflect(TypeBuilder<Joystick>& t);

    glm::vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool pressed() const { return _pressed; }

    // Steers every joystick with this direction (clamped to length 1) until Release.
    static void Script(glm::vec2 direction);
    static void Release();
    static bool scripted();

    void OnPointerDown(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData& e) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    JoystickType joystickType = JoystickType::Fixed;
    float handleRange = 1.f;  // [Limit: > 0] how far the handle goes, in background radii
    float deadZone = 0.f;     // [Limit: 0..1]
    bool keyboard = true;     // WASD and arrows steer it when nothing is pressed
    Ref<ui::RectTransform> background;
    Ref<ui::RectTransform> handle;

private:
    void Follow(glm::vec2 screenPoint);
    void ShowBackground(bool show);
    void Lift();
    // Keys or a script steering while no finger holds it.
    void SteerWithoutFinger();

    glm::vec2 _input{0.f};
    bool _pressed = false;
    int _pointerId = 0;  // the pointer that pressed it, while pressed
    bool _steeredWithoutFinger = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::JoystickType, {engine::JoystickType::Fixed, "Fixed"}, {engine::JoystickType::Floating, "Floating"},
                  {engine::JoystickType::Dynamic, "Dynamic"})

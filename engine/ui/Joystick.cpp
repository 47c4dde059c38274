/*
 * Turns a held pointer, the keyboard or a scripted direction into one steering vector and moves
 * the handle to match. A press stores the pointer's id, and Follow then derives _input from that
 * pointer's position, on drag notices and on each Update, until Lift clears it. With nothing
 * pressed, Update draws whatever Direction yields from keys or script. The scripted state is
 * shared by all joysticks and is asked first, so it wins even over a finger.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
struct JoystickScript {
    bool on = false;
    glm::vec2 direction{0.f};
};
Static<JoystickScript> g_state;
JoystickScript& TheState() { return g_state.Get(); }

// Lengths up to 1 pass unchanged, so a zero vector is never divided; (1, 1) becomes about (0.71,
// 0.71), which keeps diagonals no faster than straight moves.
glm::vec2 ClampLength(glm::vec2 v) {
    float len = glm::length(v);
    return len > 1.f ? v / len : v;
}
}  // namespace

void Joystick::Reflect(TypeBuilder<Joystick>& t) {
    t.Field("joystickType", &Joystick::joystickType)
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("keyboard", &Joystick::keyboard)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
}

void Joystick::Script(glm::vec2 direction) {
    Input::EnsureLatched();
    TheState().on = true;
    TheState().direction = ClampLength(direction);
}
void Joystick::Release() { TheState() = {}; }
bool Joystick::scripted() { return TheState().on; }

glm::vec2 Joystick::Direction() const {
    if (TheState().on) return TheState().direction;
    // A held stick ignores the keys even inside its dead zone. Unpressed with the keyboard off,
    // this is zero, because Lift clears _input.
    if (_pressed || !keyboard) return _input;
    glm::vec2 k(0.f);
    if (Input::GetKey("d") || Input::GetKey("right")) k.x += 1.f;
    if (Input::GetKey("a") || Input::GetKey("left")) k.x -= 1.f;
    if (Input::GetKey("w") || Input::GetKey("up")) k.y += 1.f;
    if (Input::GetKey("s") || Input::GetKey("down")) k.y -= 1.f;
    return ClampLength(k);
}

void Joystick::Start() {
    if (joystickType != JoystickType::Fixed) ShowBackground(false);
}

void Joystick::ShowBackground(bool show) {
    if (auto* bg = background.Get()) bg->object().SetActive(show);
}

void Joystick::OnPointerDown(ui::PointerEventData& e) {
    if (_pressed) return;  // another finger holds it
    _pressed = true;
    // Keys still held when the finger lifts then count as a fresh start, so the background Lift
    // has hidden is shown again.
    _steeredWithoutFinger = false;
    _pointerId = e.pointerId;
    if (joystickType != JoystickType::Fixed) {
        if (auto* bg = background.Get()) {
            // The background has to move before Follow runs, since Follow measures from its
            // centre.
            bg->SetPosition(glm::vec3(e.position, bg->position().z));
            ShowBackground(true);
        }
    }
    Follow(e.position);
}

void Joystick::OnDrag(ui::PointerEventData& e) {
    if (_pressed && e.pointerId == _pointerId) Follow(e.position);
}

void Joystick::Update() {
    if (!_pressed) {
        SteerWithoutFinger();
        return;
    }
    // Drag notices start only past the drag threshold; the pointer's own record moves from the press.
    ui::EventSystem* events = ui::EventSystem::current();
    const ui::PointerEventData* p = events ? events->PointerData(_pointerId) : nullptr;
    if (!p) {
        Lift();  // the pointer is gone without a release notice (its event system went away)
        return;
    }
    Follow(p->position);
}

void Joystick::OnPointerUp(ui::PointerEventData& e) {
    if (_pressed && e.pointerId == _pointerId) Lift();
}

void Joystick::Lift() {
    _pressed = false;
    _input = glm::vec2(0.f);
    if (auto* h = handle.Get()) h->SetAnchoredPosition(glm::vec2(0.f));
    if (joystickType != JoystickType::Fixed) ShowBackground(false);
}

void Joystick::OnDisable() {
    // Keys or a script may have shown the background; with no input after re-enabling nothing would hide it.
    Lift();
    _steeredWithoutFinger = false;
}

void Joystick::SteerWithoutFinger() {
    const glm::vec2 d = Direction();
    const bool steering = d != glm::vec2(0.f);
    // Only idle staying idle returns here. Ongoing steering may change direction, and the first
    // idle call must still put the handle back at the centre.
    if (steering == _steeredWithoutFinger && !steering) return;
    if (steering != _steeredWithoutFinger && joystickType != JoystickType::Fixed) ShowBackground(steering);
    _steeredWithoutFinger = steering;
    ui::RectTransform* h = handle.Get();
    ui::RectTransform* bg = background.Get();
    if (h && bg) h->SetAnchoredPosition(d * (bg->rect().size() * 0.5f) * (handleRange > 0.f ? handleRange : 1.f));
}

void Joystick::Follow(glm::vec2 screen) {
    ui::RectTransform* bg = background.Get();
    if (!bg) return;
    glm::vec3 corners[4];
    bg->GetWorldCorners(corners);
    glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    glm::vec2 radius = (glm::vec2(corners[2]) - glm::vec2(corners[0])) * 0.5f;
    // An empty background has no radius to divide by, so the last input stays.
    if (radius.x <= 0.f || radius.y <= 0.f) return;
    glm::vec2 v = (screen - centre) / radius;
    float range = handleRange > 0.f ? handleRange : 1.f;
    float mag = glm::length(v);
    // With range 1, radius 50 and v = (1.5, 0), the background shifts 25 to the right, leaving the
    // finger exactly at the range.
    if (joystickType == JoystickType::Dynamic && mag > range) {
        glm::vec2 shift = (v / mag) * (mag - range) * radius;
        bg->SetPosition(bg->position() + glm::vec3(shift, 0.f));
    }
    // Values past the dead zone are not rescaled: with a dead zone of 0.2, a length of 0.3 is
    // reported as 0.3.
    _input = mag > deadZone ? (mag > 1.f ? v / mag : v) : glm::vec2(0.f);
    if (auto* h = handle.Get()) h->SetAnchoredPosition(_input * (bg->rect().size() * 0.5f) * range);
}

}  // namespace engine

/*
 * Translates SDL events into the engine's scripted input calls. Feed receives each event and
 * returns whether it belongs to input, so the caller can handle the rest. Positions become
 * drawable pixels with y up, and the left mouse button doubles as touch 0.
 */
#include "engine/window/WindowInput.h"

#include "engine/input/Input.h"

namespace engine::window {
namespace {

// Scales window points to pixels before flipping: y = 100 at scale 2 in a 1440 pixel high window
// gives 1240.
glm::vec2 Flip(float x, float y, float scale, int height) { return {x * scale, static_cast<float>(height) - y * scale}; }

// SDL numbers the middle button 2 and the right 3, while input wants right 1 and middle 2. Other
// buttons give -1.
int Button(Uint8 sdl) {
    switch (sdl) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

std::string_view WindowInput::KeyName(SDL_Keycode key) {
    // The ranges work by offset, so the KeyCode values must run in the same unbroken order as
    // SDL's: SDLK_c becomes A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return engine::KeyName(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return engine::KeyName(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0)));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return engine::KeyName(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1)));
    switch (key) {
        // SDL places keypad 0 after keypad 9, so it cannot join the range above.
        case SDLK_KP_0: return engine::KeyName(KeyCode::Keypad0);
        case SDLK_KP_PERIOD: return engine::KeyName(KeyCode::KeypadPeriod);
        case SDLK_SPACE: return engine::KeyName(KeyCode::Space);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return engine::KeyName(KeyCode::Return);
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return engine::KeyName(KeyCode::Escape);
        case SDLK_TAB: return engine::KeyName(KeyCode::Tab);
        case SDLK_BACKSPACE: return engine::KeyName(KeyCode::Backspace);
        case SDLK_LSHIFT: return engine::KeyName(KeyCode::LeftShift);
        case SDLK_RSHIFT: return engine::KeyName(KeyCode::RightShift);
        case SDLK_LCTRL: return engine::KeyName(KeyCode::LeftControl);
        case SDLK_RCTRL: return engine::KeyName(KeyCode::RightControl);
        case SDLK_UP: return engine::KeyName(KeyCode::UpArrow);
        case SDLK_DOWN: return engine::KeyName(KeyCode::DownArrow);
        case SDLK_LEFT: return engine::KeyName(KeyCode::LeftArrow);
        case SDLK_RIGHT: return engine::KeyName(KeyCode::RightArrow);
        // An empty name marks a key the engine does not map.
        default: return {};
    }
}

bool WindowInput::Feed(const SDL_Event& e, float scale, int width, int height) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat and unmapped keys still return true: they are used up here without
            // reaching Input.
            if (e.key.repeat) return true;
            std::string_view name = KeyName(e.key.keysym.sym);
            if (!name.empty()) Input::ScriptKey(name, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // fingers come as touches
            glm::vec2 p = Flip(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), scale, height);
            Input::ScriptMousePosition(p);
            // Motion moves the touch only while the left button is held, so hovering does not
            // begin one.
            if (e.motion.state & SDL_BUTTON_LMASK) Input::ScriptTouch(0, p, true);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            glm::vec2 p = Flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y), scale, height);
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Input::ScriptMousePosition(p);
            int b = Button(e.button.button);
            // An unmapped button still updates the mouse position but presses nothing.
            if (b >= 0) Input::ScriptMouseButton(b, down);
            if (b == 0) Input::ScriptTouch(0, p, down);
            return true;
        }
        case SDL_MOUSEWHEEL:
            Input::ScriptScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come in shares of the window.
            glm::vec2 p(e.tfinger.x * static_cast<float>(width), (1.f - e.tfinger.y) * static_cast<float>(height));
            Input::SetTouchSupported(true);
            // Adding 1 keeps fingers clear of the mouse's touch 0. Non-negative ids land in 1 to
            // 1000; id 1003 becomes 4.
            Input::ScriptTouch(1 + static_cast<int>(e.tfinger.fingerId % 1000), p, e.type != SDL_FINGERUP);
            return true;
        }
        default: return false;
    }
}

}  // namespace engine::window

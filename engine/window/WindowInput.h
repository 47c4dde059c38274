#pragma once
// SDL's input events in the engine's terms: keys by Input's names, the mouse (y flipped to the
// bottom-left origin, scaled to drawable pixels) as the mouse and as touch 0 while its left
// button is held, fingers as touches 1 and up. Escape is the platform's back key ("escape").
#include <string_view>

#include <SDL.h>

namespace engine::window {

class WindowInput {
public:
    // Input's name of an SDL key, or empty for keys the game does not know.
    static std::string_view KeyName(SDL_Keycode key);
    // Feeds one event into Input; false when it is not an input event.
    // scale: drawable pixels per window point; width, height: the drawable's size.
    static bool Feed(const SDL_Event& e, float scale, int width, int height);

    WindowInput() = delete;
};

}  // namespace engine::window

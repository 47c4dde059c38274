#pragma once
// The program's window: whether to open it, and the window with its sound while it is open.
// Wanted when --window is given or a display is there (DISPLAY or WAYLAND_DISPLAY set), and
// never with --headless. Runs that end by themselves (--frames, --seconds, --script) draw every
// frame without waiting for the display, so they keep the fixed frame delta and go fast.
#include <memory>
#include <string>

#include "app/Options.h"

namespace engine {
class World;
namespace window {
class SdlAudioOutput;
class Window;
}  // namespace window
}  // namespace engine

namespace app {

class WindowMode {
public:
    static bool Wanted(const Options& options);
    // nullptr with the reason when the window cannot open. Sound that cannot start is logged
    // and the game runs silent.
    static std::unique_ptr<WindowMode> Open(const Options& options, engine::World& world, std::string& error);
    ~WindowMode();

    // Writes the current frame as a PNG; false with the reason.
    bool Screenshot(const std::string& path, std::string& error);
    engine::window::Window& window() { return *_window; }

private:
    WindowMode() = default;
    std::unique_ptr<engine::window::Window> _window;
    std::unique_ptr<engine::window::SdlAudioOutput> _audio;
};

}  // namespace app

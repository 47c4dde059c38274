#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context that shows the current
// world through its main camera, with every canvas on top, and feeds the window's input, focus
// and size back. It reads the simulation's state and writes nothing back but those.
//
// Attach(world) hooks it into the world's frame: at the input phase (before input is latched)
// it handles the pending window events; at the draw phase it builds the frame's draw lists and
// draws and shows them. Events: keys, mouse and fingers go to Input (WindowInput); focus loss
// lifts every key and runs the application's focus and pause steps (and their reverse on
// regain); a resize sets Device's screen (its safe area is the whole window); the close button
// asks the application to quit (Application::Quit), which the runner turns into the quit step.
// While open it is ScreenCapture's source. One window at a time.
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/render/SceneDrawList.h"
#include "engine/window/UiMesher.h"

struct SDL_Window;

namespace engine {
class World;
}

namespace engine::window {

class GlRenderer;

struct WindowOptions {
    int width = 1280;   // [Units: window points]
    int height = 720;   // [Units: window points]
    std::string title = "Hospital";
    bool vsync = true;  // off: frames go as fast as they are drawn
    bool hidden = false;
};

class Window {
public:
    // nullptr with the reason when SDL, the window or the GL context cannot start.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Attach(World& world);
    void Detach();

    // Handles pending events now (Attach does it every frame).
    void PumpEvents();
    // Builds the draw lists from the current state and draws them into the back buffer.
    void Draw();
    void Present();
    // Draws the current state and reads it back (size and pixels, bottom row first).
    bool Capture(Texture2D& out);

    // Drawable size in pixels (the screen Device reports).
    int width() const { return _width; }
    int height() const { return _height; }
    void SetSize(int width, int height);
    bool closeRequested() const { return _closeRequested; }
    bool focused() const { return _focused; }
    const SceneDrawList& sceneList() const { return _scene; }
    const UiDrawList& uiList() const { return _ui; }
    const GlRenderer& renderer() const { return *_renderer; }

private:
    Window() = default;
    void UpdateScreen();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<GlRenderer> _renderer;
    std::unique_ptr<GlyphAtlas> _atlas;
    std::unique_ptr<UiMesher> _mesher;
    SceneDrawList _scene;
    UiDrawList _ui;
    World* _world = nullptr;
    int _inputSystem = 0, _drawSystem = 0;
    int _width = 0, _height = 0;
    float _scale = 1.f;  // drawable pixels per window point
    bool _closeRequested = false;
    bool _focused = true;
};

}  // namespace engine::window

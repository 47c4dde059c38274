/*
 * Runs an SDL window with an OpenGL context and ties it to a world's frame. Open builds everything
 * in dependency order, and Attach registers two systems: one pumps events, the other draws and
 * presents. UpdateScreen keeps the pixel size and scale that event handling, drawing and capture
 * all read, so it must follow each size change. Draw refills the shared scene and UI lists, which
 * Capture also does.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/window/GlFunctions.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/WindowInput.h"

namespace engine::window {

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string& error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Context attributes must be set before the window is created, since SDL picks the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    // From here on a failed step just returns: destroying w runs the destructor, which copes with
    // a window that is only partly built.
    std::unique_ptr<Window> w(new Window());
    w->_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w->_window) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    w->_context = SDL_GL_CreateContext(w->_window);
    if (!w->_context) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->_window, w->_context);
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    const char* missing = nullptr;
    // Function pointers are loaded once the context is current, and the renderer's Init needs
    // them.
    if (!gl::Load(&missing)) {
        error = std::string("OpenGL function missing: ") + (missing ? missing : "?");
        return nullptr;
    }
    w->_renderer = std::make_unique<GlRenderer>();
    if (!w->_renderer->Init(error)) return nullptr;
    w->_atlas = std::make_unique<GlyphAtlas>();
    w->_mesher = std::make_unique<UiMesher>(*w->_atlas);
    w->UpdateScreen();
    Window* self = w.get();
    // The raw pointer stays valid when the unique_ptr is moved, because the Window itself does not
    // move. The destructor clears the source before the object goes.
    ScreenCapture::SetSource([self](Texture2D& t) { return self->Capture(t); });
    Log::Info(std::string("window: ") + std::to_string(w->_width) + " x " + std::to_string(w->_height) + ", " +
              reinterpret_cast<const char*>(gl::GetString(GL_RENDERER)));
    return w;
}

Window::~Window() {
    // The world's systems capture this, so they are removed before anything they use is torn down.
    Detach();
    ScreenCapture::SetSource(nullptr);
    _renderer.reset();  // its GL objects go while the context lives
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Attach(World& world) {
    // Detaching first keeps a second Attach from leaving the systems registered twice.
    Detach();
    _world = &world;
    // Before the latch, so this frame's events count this frame.
    _inputSystem = world.AddSystem(Phase::Input, [this] { PumpEvents(); });
    Input::EnsureLatched();
    ui::CanvasSystem::EnsureDriven();
    _drawSystem = world.AddSystem(Phase::Draw, [this] {
        Draw();
        Present();
    });
}

void Window::Detach() {
    if (!_world) return;
    // _world is a plain pointer, so it is only compared here and is used only if it is still the
    // current world.
    if (World::Current() == _world) {
        _world->RemoveSystem(_inputSystem);
        _world->RemoveSystem(_drawSystem);
    }
    _world = nullptr;
}

void Window::UpdateScreen() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(_window, &pw, &ph);
    SDL_GetWindowSize(_window, &ww, &wh);
    // The minimum of 1 keeps Draw's aspect ratio from dividing by zero.
    _width = std::max(pw, 1);
    _height = std::max(ph, 1);
    // On a high-DPI display a 1280 point window may have 2560 pixels, giving a scale of 2.
    _scale = ww > 0 ? static_cast<float>(_width) / static_cast<float>(ww) : 1.f;
    // Starts from the project's screen settings so that only size and safe area are replaced.
    ScreenSettings s = ProjectSettings::Get().screen;
    s.width = _width;
    s.height = _height;
    s.safeArea = {0.f, 0.f, static_cast<float>(_width), static_cast<float>(_height)};
    Device::SetScreen(s);
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
    // Updates at once, so width() and height() need not wait for the resize event.
    UpdateScreen();
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Input gets each event first, with the size known at that moment; a resize earlier in the
        // queue already counts for later ones.
        if (WindowInput::Feed(e, _scale, _width, _height)) continue;
        if (e.type == SDL_QUIT) {
            _closeRequested = true;
            Application::Quit();
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreen(); break;
                // SDL can also send SDL_QUIT when the last window closes, so one click may ask to
                // quit twice.
                case SDL_WINDOWEVENT_CLOSE:
                    _closeRequested = true;
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_FOCUS_GAINED: {
                    const bool focus = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    // Repeated reports are dropped. As _focused starts true, a first focus gain
                    // changes nothing.
                    if (focus == _focused) break;
                    _focused = focus;
                    if (!focus) Input::ReleaseAll();
                    Application::SetFocused(focus);
                    if (World* w = World::Current()) {
                        // The two orders mirror each other: losing focus reports focus and then
                        // pause, regaining it lifts the pause first.
                        if (focus) {
                            w->ApplicationPause(false);
                            w->ApplicationFocus(true);
                        } else {
                            w->ApplicationFocus(false);
                            w->ApplicationPause(true);
                        }
                    }
                    break;
                }
                default: break;
            }
        }
    }
}

void Window::Draw() {
    SDL_GL_MakeCurrent(_window, _context);
    DrawListBuilder::Build(static_cast<float>(_width) / static_cast<float>(_height), _scene);
    // Meshing comes before rendering because it requests glyphs from the atlas that the renderer
    // is then given.
    _mesher->Build(ui::CanvasSystem::Batches(), _ui);
    _renderer->Draw(_scene, _ui, *_atlas, _width, _height);
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

bool Window::Capture(Texture2D& out) {
    // Reads the back buffer without presenting it, so a capture does not change what the window
    // shows.
    Draw();
    gl::Finish();
    out.Reinitialize(_width, _height);
    return out.SetPixels(_renderer->ReadPixels(_width, _height));
}

}  // namespace engine::window

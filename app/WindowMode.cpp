/*
 * Opens the window for a run that gets one, ties it to the world and routes the engine's sound to
 * SDL. A window that fails to open ends Open with no object, while sound that fails just leaves
 * the audio member null. The audio system is handed a raw pointer to the output owned here, so
 * teardown detaches that pointer before freeing the output.
 */
#include "app/WindowMode.h"

#include <cstdlib>

#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "engine/window/SdlAudioOutput.h"
#include "engine/window/Window.h"

namespace app {

bool WindowMode::Wanted(const Options& o) {
    if (o.headless) return false;
    if (o.window) return true;
    // A variable that is set but empty counts as absent.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::unique_ptr<WindowMode> WindowMode::Open(const Options& o, engine::World& world, std::string& error) {
    engine::window::WindowOptions wo;
    if (o.window) {
        wo.width = o.window->first;
        wo.height = o.window->second;
    }
    wo.vsync = !o.Bounded();
    // The constructor is private, so make_unique could not reach it.
    std::unique_ptr<WindowMode> m(new WindowMode());
    m->_window = engine::window::Window::Open(wo, error);
    // Leaving here keeps the application's window mode and the audio output as they were.
    if (!m->_window) return nullptr;
    m->_window->Attach(world);
    engine::Application::SetWindowMode(true);
    std::string why;
    m->_audio = engine::window::SdlAudioOutput::Open(why);
    if (m->_audio) {
        engine::AudioSystem::SetOutput(m->_audio.get());
        engine::Log::Info("hospital: sound through SDL audio (" + m->_audio->driver() + ")");
    } else {
        engine::Log::Info("hospital: no sound: " + why);
    }
    return m;
}

WindowMode::~WindowMode() {
    if (_audio) engine::AudioSystem::SetOutput(nullptr);
    _audio.reset();
    _window.reset();
}

bool WindowMode::Screenshot(const std::string& path, std::string& error) {
    engine::Texture2D frame;
    if (!_window->Capture(frame)) {
        error = "the frame could not be read";
        return false;
    }
    if (!engine::Files::WriteAtomic(path, frame.EncodeToPNG())) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace app

/*
 * Feeds made-up SDL events through the window and checks what the engine makes of them: pointer
 * and touch state, joystick direction, key names, and the pause and focus calls. Push only queues
 * an event; the following Step delivers it, so each check comes after a Step. Mouse and Key build
 * the events, and FocusProbe keeps the application calls in the order they arrive.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/window/WindowInput.h"
#include "tests/window/WindowFixture.h"

namespace windowtests {
namespace {

// Records the application steps it hears.
class FocusProbe : public engine::Behaviour {
    ENGINE_TYPE(FocusProbe, engine::Behaviour, "tests.window.FocusProbe")
public:
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focus) override { calls.push_back(focus ? "focus" : "blur"); }
};

class WindowInputTest : public WindowWorld {
protected:
    Uint32 Id() { return 1; }
    SDL_Event Mouse(Uint32 type, int x, int yFromTop, bool held) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the member that belongs to the type is filled. Motion
        // carries a mask of the held buttons, whereas a button event names one button and its
        // state.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = yFromTop;
            e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = held ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = yFromTop;
        }
        return e;
    }
    SDL_Event Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        return e;
    }
};

TEST_F(WindowInputTest, AMouseDragMovesTheJoystickAndHeldKeysSteerIt) {
    auto& canvas = MakeCanvas();
    auto& area = MakeRect("Stick", canvas.object(), {0, 0}, {0, 0}, {160, 120});
    // The area fills the window, and its image is there to catch the press although an alpha of 0
    // makes it invisible.
    area.object().AddComponent<engine::ui::Image>().SetColor({1, 1, 1, 0.f});
    auto& stick = area.object().AddComponent<engine::Joystick>();
    auto& bg = MakeRect("Background", area.object(), {0, 0}, {40, 30}, {40, 40});  // centre (60, 50) from the bottom
    stick.background = &bg;
    Step();
    const int h = window->height();
    // Mouse positions come from the top of the window; the engine counts from the bottom.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 60, h - 50, true));
    Step();
    EXPECT_TRUE(stick.pressed());
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    EXPECT_EQ(engine::Input::touchCount(), 1) << "the mouse is touch 0";
    // 10 px to the right of the centre at x 60, against a radius of 20, gives 0.5.
    Push(Mouse(SDL_MOUSEMOTION, 70, h - 50, true));
    Step();
    EXPECT_NEAR(stick.Direction().x, 0.5f, 1e-4f) << "half the background's radius to the right";
    EXPECT_NEAR(stick.Direction().y, 0.f, 1e-4f);
    // Now 80 px from the bottom, 30 above the centre: 30 / 20 = 1.5, which is clamped to 1.
    Push(Mouse(SDL_MOUSEMOTION, 60, h - 80, true));
    Step();
    EXPECT_NEAR(stick.Direction().y, 1.f, 1e-4f) << "up the screen is up the stick, clamped";
    Push(Mouse(SDL_MOUSEBUTTONUP, 60, h - 80, false));
    Step();
    EXPECT_FALSE(stick.pressed());
    EXPECT_EQ(stick.Direction(), glm::vec2(0.f));

    Push(Key(SDLK_w, true));
    Step();
    EXPECT_TRUE(engine::Input::GetKey("w"));
    EXPECT_EQ(stick.Direction(), glm::vec2(0.f, 1.f)) << "W is forward";
    // The release of W and the press of Left arrive in the same Step, so the direction must be
    // purely left, with nothing left over from W.
    Push(Key(SDLK_w, false));
    Push(Key(SDLK_LEFT, true));
    Step();
    EXPECT_EQ(stick.Direction(), glm::vec2(-1.f, 0.f));
    Push(Key(SDLK_LEFT, false));
    Step();
    EXPECT_EQ(stick.Direction(), glm::vec2(0.f));
}

TEST_F(WindowInputTest, KeysGoByTheEngineNamesAndEscapeIsTheBackKey) {
    // Keypad digits get brackets, which keeps them apart from the upper row. Escape and the
    // Android back key share one name, and F5 stands for keys that have none, which give an empty
    // string.
    struct Case {
        SDL_Keycode sdl;
        const char* name;
    } cases[] = {{SDLK_a, "a"}, {SDLK_d, "d"}, {SDLK_s, "s"}, {SDLK_7, "7"}, {SDLK_KP_3, "[3]"}, {SDLK_SPACE, "space"},
                 {SDLK_ESCAPE, "escape"}, {SDLK_AC_BACK, "escape"}, {SDLK_UP, "up"}, {SDLK_RIGHT, "right"},
                 {SDLK_LSHIFT, "left shift"}, {SDLK_F5, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::window::WindowInput::KeyName(c.sdl), c.name);
    }
    // Down and up are each checked right after the Step that delivers them, because they report
    // the change and not the held state.
    Push(Key(SDLK_ESCAPE, true));
    Step();
    EXPECT_TRUE(engine::Input::GetKeyDown("escape"));
    Push(Key(SDLK_ESCAPE, false));
    Step();
    EXPECT_TRUE(engine::Input::GetKeyUp("escape"));
}

TEST_F(WindowInputTest, FocusLossPausesAndLiftsHeldKeysAndRegainResumes) {
    engine::TypeRegistry::Register<FocusProbe>();
    auto& probe = Make("Probe").AddComponent<FocusProbe>();
    Push(Key(SDLK_d, true));
    Step();
    ASSERT_TRUE(engine::Input::GetKey("d"));
    // No release of d is ever pushed, so the key can only come up because the loss of focus lifts
    // it.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(e);
    Step();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_FALSE(engine::Input::GetKey("d")) << "a key held while focus went is lifted";
    EXPECT_FALSE(engine::Application::isFocused());
    // The same event is reused with only its kind changed. The calls come back in mirrored order:
    // blur then pause on the way out, resume then focus on the way in.
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(e);
    Push(e);  // a repeated notice changes nothing
    Step();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(engine::Application::isFocused());
}

}  // namespace
}  // namespace windowtests

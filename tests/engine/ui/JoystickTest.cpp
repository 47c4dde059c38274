/*
 * Steers joysticks by finger, mouse, keys and script, and checks the direction they report, the
 * handle's offset and whether a floating background shows. The background is 200 px wide
 * throughout, so 100 px from its centre is full deflection and 1 px is worth 0.01. Touches, keys
 * and the pointer are scripted first and take effect in the Step that follows. Keys and
 * Joystick::Script are static calls not tied to one stick, so one source is let go before the next
 * is tried.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// A stick over the whole screen with a 200 x 200 background and a 50 x 50 handle at the centre (500, 1000).
class JoystickTest : public engine::testing::UiWorld {
protected:
    // The members refer to objects that live in the world, so a Stick is usable as long as they
    // exist. Being references, they give write access to the parts even through a const Stick.
    struct Stick {
        engine::ui::RectTransform& area;
        engine::Joystick& stick;
        engine::ui::RectTransform& bg;
        engine::ui::RectTransform& handle;
    };
    // The Image over the whole screen gives a press something to hit anywhere. The handle is a
    // child of the background, so its anchored position is its offset from the background's
    // centre. The type and both references are set before the first Step, after which a floating
    // stick must have its background hidden.
    Stick MakeStick(engine::JoystickType type = engine::JoystickType::Fixed) {
        auto& canvas = MakeCanvas("HUD");
        auto& area = MakeRect("Stick", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        area.object().AddComponent<engine::ui::Image>();
        auto& stick = area.object().AddComponent<engine::Joystick>();
        auto& bg = MakeRect("Background", area.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
        auto& handle = MakeRect("Handle", bg.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
        stick.background = &bg;
        stick.handle = &handle;
        stick.joystickType = type;
        return {area, stick, bg, handle};
    }
    // Ways to steer without a finger, each with how it lets go.
    struct Steer {
        const char* name;
        std::function<void()> on, off;
    };
    // Both ways push straight up at full length, so the same handle offset, y = 100, is expected
    // of either.
    static std::vector<Steer> FingerlessSteers() {
        return {
            {"keys", [] { engine::Input::ScriptKey("w", true); }, [] { engine::Input::ReleaseAll(); }},
            {"script", [] { engine::Joystick::Script({0, 1}); }, [] { engine::Joystick::Release(); }},
        };
    }
};

TEST_F(JoystickTest, DragKeysAndScript) {
    auto [area, stick, bg, handle] = MakeStick();
    stick.deadZone = 0.1f;
    Step();

    struct Move {
        glm::vec2 at;
        bool down;
        glm::vec2 expected;
    };
    // 550 is 50 px out and gives 0.5. 505 gives 0.05, which is under the dead zone of 0.1 and
    // becomes 0. 1300 would give 3 and is cut to 1. The last move lifts the finger where it is,
    // which must bring the direction back to zero.
    const Move moves[] = {
        {{550, 1000}, true, {0.5f, 0}},   {{505, 1000}, true, {0, 0}} /* inside the dead zone */,
        {{500, 1300}, true, {0, 1}} /* clamped to length 1 */, {{500, 1300}, false, {0, 0}},
    };
    for (const auto& m : moves) {
        engine::Input::ScriptTouch(0, m.at, m.down);
        Step();
        EXPECT_NEAR(stick.Direction().x, m.expected.x, 1e-4f);
        EXPECT_NEAR(stick.Direction().y, m.expected.y, 1e-4f);
    }
    engine::Input::ScriptTouch(0, {600, 1000}, true);
    Step();
    EXPECT_NEAR(handle.anchoredPosition().x, 100.f, 1e-3f) << "the handle follows to the rim";
    engine::Input::ScriptTouch(0, {600, 1000}, false);
    Step();
    EXPECT_EQ(handle.anchoredPosition(), glm::vec2(0.f));

    // Up and right together make (1, 1), scaled to length 1: about 0.7071 on each axis, so a
    // diagonal is no stronger than a straight push.
    engine::Input::ScriptKey("w", true);
    engine::Input::ScriptKey("right", true);
    Step();
    EXPECT_NEAR(stick.Direction().x, 0.70710677f, 1e-5f);
    EXPECT_NEAR(stick.Direction().y, 0.70710677f, 1e-5f);
    engine::Input::ReleaseAll();

    // (3, 4) has length 5 and comes out as (0.6, 0.8).
    engine::Joystick::Script({3, 4});
    Step();
    EXPECT_EQ(stick.Direction(), glm::vec2(0.6f, 0.8f));
    // No Step follows: Direction has to read zero as soon as the script is released.
    engine::Joystick::Release();
    EXPECT_EQ(stick.Direction(), glm::vec2(0.f));
}

TEST_F(JoystickTest, FloatingBackgroundJumpsToThePress) {
    auto [area, stick, bg, handle] = MakeStick(engine::JoystickType::Floating);
    Step();
    EXPECT_FALSE(bg.object().activeSelf()) << "hidden until pressed";
    // The pressed point becomes the background's centre, so the press alone gives no direction.
    // Moving 50 px down from there gives -0.5.
    engine::Input::ScriptTouch(0, {200, 300}, true);
    Step();
    EXPECT_TRUE(bg.object().activeSelf());
    EXPECT_EQ(glm::vec2(bg.position()), glm::vec2(200, 300));
    EXPECT_EQ(stick.Direction(), glm::vec2(0.f));
    engine::Input::ScriptTouch(0, {200, 250}, true);
    Step();
    EXPECT_NEAR(stick.Direction().y, -0.5f, 1e-4f);
}

// Keys and scripts raise what a finger raises: the background shows and the handle leans.
TEST_F(JoystickTest, KeysAndScriptShowTheFloatingBackgroundWhileTheySteer) {
    auto [area, stick, bg, handle] = MakeStick(engine::JoystickType::Floating);
    Step();
    ASSERT_FALSE(bg.object().activeSelf());

    const auto steers = FingerlessSteers();
    for (const auto& s : steers) {
        SCOPED_TRACE(s.name);
        s.on();
        Step();
        EXPECT_TRUE(bg.object().activeSelf());
        EXPECT_NEAR(handle.anchoredPosition().y, 100.f, 1e-3f);
        // A second frame with the source unchanged catches a background that shows when steering
        // starts and hides again right after.
        Step();
        EXPECT_TRUE(bg.object().activeSelf()) << "shown as long as it steers";
        s.off();
        Step();
        EXPECT_FALSE(bg.object().activeSelf());
        EXPECT_EQ(handle.anchoredPosition(), glm::vec2(0.f));
    }

    // A finger pressing meanwhile takes it over; once lifted, the held key shows it again.
    engine::Input::ScriptKey("w", true);
    Step();
    engine::Input::ScriptTouch(0, {200, 300}, true);
    Step();
    EXPECT_EQ(glm::vec2(bg.position()), glm::vec2(200, 300));
    // Two frames pass before the check, which leaves one for the finger's release and one for the
    // key, still held, to take the stick over again.
    engine::Input::ScriptTouch(0, {200, 300}, false);
    Step();
    Step();
    EXPECT_TRUE(bg.object().activeSelf());
    engine::Input::ReleaseAll();
    Step();
    EXPECT_FALSE(bg.object().activeSelf());
}

// Switched off while something steers it and back on with nothing steering: the floating background is gone.
TEST_F(JoystickTest, SwitchedOffWhileSteeringItComesBackHidden) {
    // Named references, not a structured binding: the switches' lambdas capture them.
    const Stick parts = MakeStick(engine::JoystickType::Floating);
    auto& area = parts.area;
    auto& stick = parts.stick;
    auto& bg = parts.bg;
    auto& handle = parts.handle;
    Step();

    // Three sources and two switches make six combinations, run one after another on the same
    // stick, so a state left over from one would also disturb the next.
    auto steers = FingerlessSteers();
    steers.push_back({"finger", [] { engine::Input::ScriptTouch(0, {200, 300}, true); },
                      [] { engine::Input::ScriptTouch(0, {200, 300}, false); }});
    struct Switch {
        const char* name;
        std::function<void(bool)> set;
    };
    const Switch switches[] = {
        {"the component", [&](bool on) { stick.SetEnabled(on); }},
        {"its object", [&](bool on) { area.object().SetActive(on); }},
    };
    for (const auto& s : steers) {
        for (const auto& sw : switches) {
            SCOPED_TRACE(std::string(s.name) + " / " + sw.name);
            s.on();
            Step();
            ASSERT_TRUE(bg.object().activeSelf());
            // The order matters: the source lets go while the stick is off, so the stick runs no
            // frame in which it could notice the release. Once back on it must rest anyway, and
            // the two frames after that give a leftover press time to show.
            sw.set(false);
            s.off();
            Step();
            sw.set(true);
            Step();
            Step();
            EXPECT_FALSE(bg.object().activeSelf());
            EXPECT_EQ(handle.anchoredPosition(), glm::vec2(0.f));
            EXPECT_EQ(stick.Direction(), glm::vec2(0.f));
            EXPECT_FALSE(stick.pressed());
        }
    }
}

// A fixed stick over the whole screen with a 200 x 200 background at the centre (500, 1000).
class JoystickFingerTest : public engine::testing::UiWorld {
protected:
    // No handle is assigned, so these tests also run a stick that has a background alone. The Step
    // lays it out before the first finger comes down.
    void SetUp() override {
        UiWorld::SetUp();
        auto& canvas = MakeCanvas("HUD");
        auto& area = MakeRect("Stick", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        area.object().AddComponent<engine::ui::Image>();
        stick = &area.object().AddComponent<engine::Joystick>();
        stick->background = &MakeRect("Background", area.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
        Step();
    }
    void Finger(int id, glm::vec2 at, bool down) {
        engine::Input::ScriptTouch(id, at, down);
        Step();
    }
    engine::Joystick* stick = nullptr;
};

TEST_F(JoystickFingerTest, ItFollowsThePressFromTheFirstPixel) {
    struct Case {
        const char* name;
        glm::vec2 press, push;
        float expectedX;
    };
    // The expected x is the pushed point's distance from 500 divided by 100: 592 gives 0.92. Moves
    // of 3 to 9 px must count at once, so no drag threshold may hold them back. That 0.03 comes
    // through also means deadZone, left at its default here, is smaller than that.
    const Case cases[] = {
        {"8 px back from the rim", {600, 1000}, {592, 1000}, 0.92f},
        {"3 px out from the centre", {500, 1000}, {503, 1000}, 0.03f},
        {"9 px on from halfway", {550, 1000}, {559, 1000}, 0.59f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Finger(0, c.press, true);
        Finger(0, c.push, true);
        EXPECT_NEAR(stick->Direction().x, c.expectedX, 1e-4f);
        EXPECT_NEAR(stick->Direction().y, 0.f, 1e-4f);
        Finger(0, c.push, false);
        EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
    }
    engine::Input::ScriptPointer({600, 1000}, true);
    Step();
    engine::Input::ScriptPointer({595, 1000}, true);
    Step();
    EXPECT_NEAR(stick->Direction().x, 0.95f, 1e-4f) << "the mouse too";
}

TEST_F(JoystickFingerTest, OnlyTheFingerThatPressedItSteersIt) {
    Finger(0, {550, 1000}, true);
    EXPECT_NEAR(stick->Direction().x, 0.5f, 1e-4f);
    // Had the second finger taken over, (500, 1080) would give (0, 0.8). The direction stays at
    // (0.5, 0) instead.
    Finger(1, {500, 1080}, true);
    EXPECT_NEAR(stick->Direction().x, 0.5f, 1e-4f) << "a second finger does not take it over";
    EXPECT_NEAR(stick->Direction().y, 0.f, 1e-4f);
    // The second finger moves before the first one does, so the 0.3 that follows can only come
    // from finger 0 at 530.
    Finger(1, {500, 1300}, true);
    Finger(0, {530, 1000}, true);
    EXPECT_NEAR(stick->Direction().x, 0.3f, 1e-4f);
    EXPECT_NEAR(stick->Direction().y, 0.f, 1e-4f);
    Finger(1, {500, 1300}, false);
    EXPECT_TRUE(stick->pressed()) << "lifting the other finger leaves it held";
    EXPECT_NEAR(stick->Direction().x, 0.3f, 1e-4f);
    Finger(0, {530, 1000}, false);
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
}

}  // namespace

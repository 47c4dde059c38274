#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using JoystickTest = engine::testing::UiWorld;

TEST_F(JoystickTest, DragKeysAndScript) {
    auto& canvas = MakeCanvas("HUD");
    auto& area = MakeRect("Stick", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    area.object().AddComponent<engine::ui::Image>();
    auto& stick = area.object().AddComponent<engine::Joystick>();
    auto& bg = MakeRect("Background", area.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto& handle = MakeRect("Handle", bg.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    stick.background = &bg;
    stick.handle = &handle;
    stick.deadZone = 0.1f;
    Step();

    struct Move {
        glm::vec2 at;
        bool down;
        glm::vec2 expected;
    };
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

    engine::Input::ScriptKey("w", true);
    engine::Input::ScriptKey("right", true);
    Step();
    EXPECT_NEAR(stick.Direction().x, 0.70710677f, 1e-5f);
    EXPECT_NEAR(stick.Direction().y, 0.70710677f, 1e-5f);
    engine::Input::ReleaseAll();

    engine::Joystick::Script({3, 4});
    Step();
    EXPECT_EQ(stick.Direction(), glm::vec2(0.6f, 0.8f));
    engine::Joystick::Release();
    EXPECT_EQ(stick.Direction(), glm::vec2(0.f));
}

TEST_F(JoystickTest, FloatingBackgroundJumpsToThePress) {
    auto& canvas = MakeCanvas("HUD");
    auto& area = MakeRect("Stick", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    area.object().AddComponent<engine::ui::Image>();
    auto& stick = area.object().AddComponent<engine::Joystick>();
    auto& bg = MakeRect("Background", area.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    stick.background = &bg;
    stick.joystickType = engine::JoystickType::Floating;
    Step();
    EXPECT_FALSE(bg.object().activeSelf()) << "hidden until pressed";
    engine::Input::ScriptTouch(0, {200, 300}, true);
    Step();
    EXPECT_TRUE(bg.object().activeSelf());
    EXPECT_EQ(glm::vec2(bg.position()), glm::vec2(200, 300));
    EXPECT_EQ(stick.Direction(), glm::vec2(0.f));
    engine::Input::ScriptTouch(0, {200, 250}, true);
    Step();
    EXPECT_NEAR(stick.Direction().y, -0.5f, 1e-4f);
}

}  // namespace

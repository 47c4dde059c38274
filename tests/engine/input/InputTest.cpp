/*
 * Feeds scripted key, touch, pointer and haptic calls into the engine and checks what a frame then
 * reports. Script calls take effect at the next latch, so a test feeds, calls Step() and then
 * reads. Rows of a table run in order against the same input state, so a row can depend on the one
 * before it.
 */
#include <gtest/gtest.h>

#include "engine/input/Haptics.h"
#include "engine/input/Input.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::Input;
using InputTest = engine::testing::World;

TEST_F(InputTest, KeysAreLatchedPerFrame) {
    struct Frame {
        std::function<void()> feed;
        bool down, held, up;
    };
    // "L", "l" and KeyCode::L must all reach the same key. The second row feeds nothing, yet
    // expects held because the first row's press carries over.
    const Frame frames[] = {
        {[] { Input::ScriptKey("L", true); }, true, true, false},
        {[] {}, false, true, false},
        {[] { Input::ScriptKey(engine::KeyCode::L, false); }, false, false, true},
        {[] {}, false, false, false},
        {[] {
             // Press and release inside one frame must both survive as edges, although the key is
             // no longer held at the latch.
             Input::ScriptKey("l", true);
             Input::ScriptKey("l", false);
         },
         true, false, true},
    };
    int i = 0;
    bool lastDown = false;
    for (const auto& f : frames) {
        SCOPED_TRACE(i++);
        f.feed();
        // Between feed and Step() the query must still give the previous frame's answer, which
        // lastDown carries over.
        EXPECT_EQ(Input::GetKeyDown("l"), lastDown) << "nothing changes before the latch";
        Step();
        lastDown = f.down;
        EXPECT_EQ(Input::GetKeyDown("l"), f.down);
        EXPECT_EQ(Input::GetKey(engine::KeyCode::L), f.held);
        EXPECT_EQ(Input::GetKeyUp("l"), f.up);
    }
}

TEST_F(InputTest, TouchPhasesAndMouse) {
    Input::ScriptTouch(3, {10, 10}, true);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
    Input::ScriptTouch(3, {15, 10}, true);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    // The delta is measured from the last frame's position: x 15 - 10 = 5.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
    Input::ScriptTouch(3, {15, 10}, false);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // An index past the count yields a touch with finger 0 and logs one warning instead of
    // failing.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "out of range"), 1);

    Input::ScriptPointer({100, 200}, true);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200));
    Input::ReleaseAll();
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, ATouchBetweenTwoFramesIsAFullPressAndRelease) {
    using P = engine::TouchPhase;
    struct Case {
        const char* name;
        std::function<void()> feed;
        std::vector<P> phases;  // finger 1's phase in each following frame; none once gone
    };
    const Case cases[] = {
        {"a quick tap", [] { Input::ScriptTouch(1, {5, 5}, true); Input::ScriptTouch(1, {5, 5}, false); },
         {P::Began, P::Ended}},
        {"a tap that slides before lifting", [] { Input::ScriptTouch(1, {5, 5}, true); Input::ScriptTouch(1, {9, 5}, false); },
         {P::Began, P::Ended}},
        {"a lift and a new press of a held finger",
         [] {
             Input::ScriptTouch(1, {5, 5}, true);
             // Latching here makes the finger already held, so the lift and the new press below
             // fall into one frame. The press then has to wait: Ended first, Began a frame later.
             Input::Latch();
             Input::ScriptTouch(1, {5, 5}, false);
             Input::ScriptTouch(1, {7, 5}, true);
         },
         {P::Ended, P::Began, P::Stationary}},
        {"a tap lifted by ReleaseAll", [] { Input::ScriptTouch(1, {5, 5}, true); Input::ReleaseAll(); }, {P::Began, P::Ended}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.feed();
        for (std::size_t i = 0; i < c.phases.size(); ++i) {
            SCOPED_TRACE(i);
            Step();
            ASSERT_EQ(Input::touchCount(), 1);
            EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
            EXPECT_EQ(Input::GetTouch(0).phase, c.phases[i]);
        }
        Input::ReleaseAll();
        // The re-pressed finger is still held here, so it needs one frame to report Ended and
        // another to disappear.
        Step(2);
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

TEST_F(InputTest, HapticTapsKeepTheirMinimumInterval) {
    Step(1, 0.1);
    EXPECT_TRUE(engine::Haptics::LightTap(0.25f));
    Step(2, 0.1);
    // The first tap is at 0.1 s, so at 0.3 s only 0.2 s have passed; at 0.4 s it is 0.3 s, past
    // the 0.25 s minimum.
    EXPECT_FALSE(engine::Haptics::LightTap(0.25f)) << "0.2 s after the last tap";
    Step(1, 0.1);
    EXPECT_TRUE(engine::Haptics::LightTap(0.25f));
    EXPECT_TRUE(engine::Haptics::LightTap(0.f));
    // Four calls were made, but the refused one leaves no record.
    ASSERT_EQ(engine::Haptics::taps().size(), 3u);
    EXPECT_NEAR(engine::Haptics::taps()[0].time, 0.1, 1e-9);
    EXPECT_NEAR(engine::Haptics::taps()[1].time, 0.4, 1e-9);
}

}  // namespace

/*
 * Checks the helper that simulated services use for their settings and for their delayed answers.
 * The settings tests place JSON in ProjectSettings, lay overrides on it and read it back through
 * Section and the typed readers. The timing tests queue callbacks with After or AfterOnWorker and
 * then advance frames with Step, noting on which frame and which thread each one ran.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Time.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/services/StandIn.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::Json;
using engine::services::StandIn;

class StandInTest : public engine::testing::World {
protected:
    // Writes straight into the live settings object and replaces the sections of all services at
    // once.
    void Project(Json standIns) { engine::ProjectSettings::Get().standIns = std::move(standIns); }
};

// Two layers are merged member by member: the override changes loadDelay from 2 to 3 and leaves
// fillRate at 0.5. Configure then swaps the lower layer, so fillRate disappears and initDelay
// comes in, while loadDelay 3 stays on top.
TEST_F(StandInTest, TestSettingsLieOverTheProjectsSection) {
    Project({{"ads", {{"fillRate", 0.5}, {"loadDelay", 2}}}, {"bidder", 5}});
    EXPECT_EQ(StandIn::Section("ads"), (Json{{"fillRate", 0.5}, {"loadDelay", 2}}));
    EXPECT_EQ(StandIn::Section("bidder"), Json::object()) << "a section that is no object reads as empty";
    EXPECT_EQ(StandIn::Section("consent"), Json::object());

    StandIn::Override("ads", {{"loadDelay", 3}});
    EXPECT_EQ(StandIn::Section("ads"), (Json{{"fillRate", 0.5}, {"loadDelay", 3}}));
    StandIn::Configure("ads", {{"initDelay", 1}});
    EXPECT_EQ(StandIn::Section("ads"), (Json{{"initDelay", 1}, {"loadDelay", 3}}))
        << "a replaced section still carries the members laid over it";
}

TEST_F(StandInTest, AValueOfAnotherKindReadsAsTheFallback) {
    // Near misses are included on purpose: "nt" is a number written as text and "bn" is 1 where a
    // flag is asked for. Neither is converted; the caller's fallback comes back.
    const Json s = {{"n", 2.5}, {"b", true}, {"t", "watch"}, {"nt", "2"}, {"bn", 1}};
    EXPECT_EQ(StandIn::Number(s, "n", 9), 2.5);
    EXPECT_EQ(StandIn::Number(s, "nt", 9), 9);
    EXPECT_EQ(StandIn::Number(s, "missing", 9), 9);
    EXPECT_TRUE(StandIn::Flag(s, "b", false));
    EXPECT_FALSE(StandIn::Flag(s, "bn", false));
    EXPECT_EQ(StandIn::Text(s, "t", "stay"), "watch");
    EXPECT_EQ(StandIn::Text(s, "n", "stay"), "stay");
}

TEST_F(StandInTest, AnAnswerComesAfterItsDelayInUnscaledTimeAndNeverInsideTheCall) {
    engine::Time::SetTimeScale(0);  // the game's pause does not hold a service back
    int halfSecondAt = -1, nextFrameAt = -1, frame = 0;
    ASSERT_TRUE(StandIn::After("Svc", "Half", 0.5, [&] { halfSecondAt = frame; }));
    ASSERT_TRUE(StandIn::After("Svc", "Now", 0, [&] { nextFrameAt = frame; }));
    EXPECT_EQ(nextFrameAt, -1);
    // The callbacks capture the loop counter by reference, so each stores the number of the frame
    // being stepped. At a sixtieth of a second a frame, 0.5 s falls on frame 30, and a delay of 0
    // falls on frame 1.
    for (frame = 1; frame <= 40; ++frame) Step();
    EXPECT_EQ(nextFrameAt, 1);
    EXPECT_EQ(halfSecondAt, 30);
}

TEST_F(StandInTest, AWorkerAnswerRunsOnItsOwnThreadAndTheFrameWaitsForIt) {
    const auto main = std::this_thread::get_id();
    std::thread::id answeredOn;
    bool done = false;
    // done and answeredOn are plain variables written on another thread; reading them after Step
    // works because the frame waits for the worker to finish. The 20 ms sleep would expose a frame
    // that did not wait, as the count would pass the 6 frames that make up 0.1 s.
    ASSERT_TRUE(StandIn::AfterOnWorker("Svc", "Check", 0.1, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        answeredOn = std::this_thread::get_id();
        done = true;
    }));
    int frames = 0;
    while (!done && frames < 60) Step(), ++frames;
    EXPECT_TRUE(done);
    EXPECT_EQ(frames, 6);
    EXPECT_NE(answeredOn, main);
}

TEST_F(StandInTest, AnAnswerThatThrowsIsLoggedNamingItsServiceAndNotice) {
    StandIn::After("Svc", "Main", 0, [] { throw std::runtime_error("boom"); });
    // An exception leaving a thread's function would terminate the process, so the worker's throw
    // has to be caught on that thread for this test to reach its checks.
    StandIn::AfterOnWorker("Svc", "Worker", 0, [] { throw std::runtime_error("bang"); });
    Step(2);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[Svc] the callback of Main threw: boom"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[Svc] the callback of Worker threw: bang"), 1);
}

}  // namespace

/*
 * Checks particle systems, the attractor that pulls particles to a target, and Bezier paths, by
 * stepping a test world at 60 frames per second. System builds a silent, empty particle system
 * with a known seed, rate and lifetime, so a test can predict its particle count from the frames
 * stepped. The tests cover time scale, seeding, emission and stopping, and then the limits of the
 * duration field, both set directly and read from JSON. The path test needs no stepping: it sets
 * control points and asks for distances, points and rotations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/fx/BezierPath.h"
#include "engine/fx/FxRegistration.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleAttractor.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::ParticleSystem;

class FxTest : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        // Registers the fx types after the world is up and before a test adds one of their
        // components.
        engine::RegisterFxTypes();
    }
    ParticleSystem& System(const char* name, std::uint32_t seed = 7) {
        auto& p = Make(name).AddComponent<ParticleSystem>();
        p.playOnAwake = false;
        p.randomSeed = seed;
        // At 20 per second, with lifetimes longer than the runs, the count is 20 times the scaled
        // seconds played: 30 frames are 0.5 s and give 10 particles.
        p.rateOverTime = 20.f;
        p.startLifetime = 10.f;
        p.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);  // it played on waking
        return p;
    }
};

TEST_F(FxTest, ParticlesKeepScaledTimeUnderTimeScaleZeroAndTwo) {
    ParticleSystem& p = System("Heal");
    p.Play();
    Step(30);
    EXPECT_NEAR(p.time(), 0.5f, 1e-4f);
    EXPECT_EQ(p.particleCount(), 10);
    engine::Time::SetTimeScale(0.f);
    Step(30);
    EXPECT_NEAR(p.time(), 0.5f, 1e-4f);
    EXPECT_EQ(p.particleCount(), 10);
    engine::Time::SetTimeScale(2.f);
    // 15 frames at double speed are another 0.5 s, which takes the time to 1.0 and the count from
    // 10 to 20.
    Step(15);
    EXPECT_NEAR(p.time(), 1.0f, 1e-4f);
    EXPECT_EQ(p.particleCount(), 20);
}

TEST_F(FxTest, ASeedRepeatsTheSameParticles) {
    ParticleSystem& a = System("A", 42);
    ParticleSystem& b = System("B", 42);
    ParticleSystem& c = System("C", 43);
    a.Play();
    b.Play();
    c.Play();
    Step(20);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    ASSERT_GT(a.particleCount(), 0);
    // Compared exactly, not within a tolerance: equal seeds and equal steps must repeat the same
    // arithmetic.
    for (int i = 0; i < a.particleCount(); ++i) EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    EXPECT_NE(a.particles()[0].velocity, c.particles()[0].velocity);
}

TEST_F(FxTest, DurationLoopStopAndEmit) {
    ParticleSystem& p = System("Burst");
    p.loop = false;
    p.duration = 0.5f;
    // Shorter than the 20 frames (0.33 s) stepped after emission ends, so the last particle is
    // gone by then.
    p.startLifetime = 0.25f;
    p.Play();
    Step(30);
    EXPECT_FALSE(p.isEmitting());
    EXPECT_TRUE(p.isPlaying()) << "its last particles still live";
    Step(20);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(p.isStopped());

    p.maxParticles = 5;
    // Works on a stopped system too, but maxParticles caps the eight at five.
    p.Emit(8);
    EXPECT_EQ(p.particleCount(), 5);
    p.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(p.particleCount(), 0);

    ParticleSystem& looping = System("Loop");
    looping.duration = 0.5f;
    looping.Play();
    Step(90);
    EXPECT_TRUE(looping.isEmitting());
    // 90 frames are 1.5 s, or three loops of 0.5 s; at 20 per second that makes 30, so no emission
    // is lost where a loop restarts.
    EXPECT_EQ(looping.particleCount(), 30);
    looping.Stop();
    // Ten more frames would have added about three particles had emission gone on.
    Step(10);
    EXPECT_EQ(looping.particleCount(), 30) << "stopping lets the living particles run out";
}

TEST_F(FxTest, TheAttractorLandsEveryParticleOnItsTargetOnce) {
    ParticleSystem& stars = System("Stars");
    // Without a speed of their own the particles stay where they were emitted, so the attractor
    // alone moves them.
    stars.startSpeed = 0.f;
    engine::Object& label = Make("Label");
    label.transform().SetPosition({10, 0, 0});
    auto& attractor = Make("Attractor").AddComponent<engine::UIParticleAttractor>();
    attractor.particleSystem.Reset(&stars);
    attractor.target.Reset(&label.transform());
    attractor.delay = 0.2f;
    // At this speed 10 units take at least 0.5 s, or 30 frames. After the 12 frames of delay the
    // landing comes no sooner than about frame 42, between the checks at 32 and 52.
    attractor.maxSpeed = 20.f;
    attractor.destinationRadius = 0.1f;
    int arrivals = 0;
    attractor.onAttracted.Add([&] { ++arrivals; });
    stars.Emit(5);
    Step(12);
    EXPECT_EQ(arrivals, 0) << "the pull waits for the delay";
    Step(20);
    EXPECT_EQ(arrivals, 0) << "a third of the way";
    Step(20);  // 10 units at 20 per second, from the delay on
    EXPECT_EQ(arrivals, 5);
    EXPECT_EQ(stars.particleCount(), 0);
    // Landed particles have left the system, so further frames raise no second notice.
    Step(30);
    EXPECT_EQ(arrivals, 5);
}

TEST_F(FxTest, BezierPathDistancesRotationsAndClosestPoints) {
    auto& road = Make("Road").AddComponent<engine::BezierPath>();
    road.transform().SetPosition({0, 0, 5});
    // A straight segment along +x, then a quarter circle of radius 10 turning to +z.
    const float k = 0.5522847f * 10.f;
    // Two cubic pieces that share the point (10, 0, 0): an end, two controls, an end, then two
    // controls and the last end.
    road.points = {{0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {10, 0, 0}, {10 + k, 0, 0}, {20, 0, 10 - k}, {20, 0, 10}};
    // Called after the points are edited directly and before the path is queried.
    road.Changed();
    const float quarter = engine::Mathf::PI * 5.f;
    EXPECT_NEAR(road.length(), 10.f + quarter, 0.05f);
    // Distance is not the curve parameter: on this straight piece x = 9t + 3t^2 - 2t^3, so t = 0.4
    // gives 3.952 and not 4. The path has to convert distance to t to stay within the tolerance.
    EXPECT_LT(glm::distance(road.GetPointAtDistance(4.f), glm::vec3(4, 0, 5)), 1e-3f) << "world space";
    EXPECT_LT(glm::distance(road.GetPointAtDistance(1000.f), glm::vec3(20, 0, 15)), 1e-3f) << "stops at the end";
    EXPECT_LT(glm::distance(road.GetPointAtDistance(-3.f), glm::vec3(0, 0, 5)), 1e-3f);
    // The rotation turns +z to the direction of travel: +x on the straight piece, and +z at the
    // end of the curve.
    EXPECT_NEAR((road.GetRotationAtDistance(2.f) * glm::vec3(0, 0, 1)).x, 1.f, 1e-3f);
    EXPECT_NEAR((road.GetRotationAtDistance(road.length()) * glm::vec3(0, 0, 1)).z, 1.f, 1e-2f);
    // The straight piece runs along x at world z = 5, so the nearest point to (6, 3, 2) is (6, 0,
    // 5), 6 units from the start.
    EXPECT_NEAR(road.GetClosestDistanceAlongPath({6, 3, 2}), 6.f, 0.01f);
    EXPECT_LT(glm::distance(road.GetClosestPointOnPath({6, 3, 2}), glm::vec3(6, 0, 5)), 0.01f);
    // Moved without a call to Changed: queries must use the transform as it is now.
    road.transform().SetPosition({0, 0, 0});
    EXPECT_LT(glm::distance(road.GetPointAtDistance(4.f), glm::vec3(4, 0, 0)), 1e-3f) << "follows its transform";
}

TEST_F(FxTest, ATinyDurationEndsTheFrameAndEmitsAtItsRate) {
    struct Case {
        float duration;
        bool loop;
        int after60;  // particles after one second at 20 per second
    };
    // With 1e-10 a frame spans some 1.7e8 loops, so going through them one at a time would stall
    // it. Played once, it has room for 2e-9 particles, hence 0. At 0.05 a loop is three frames and
    // one particle.
    const Case cases[] = {{1e-10f, true, 20}, {1e-10f, false, 0}, {1e-30f, true, 20}, {0.05f, true, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << (c.loop ? " looping" : " once"));
        ParticleSystem& p = System("Tiny");
        p.duration = c.duration;
        p.loop = c.loop;
        p.Play();
        Step(60);
        EXPECT_EQ(p.particleCount(), c.after60);
        EXPECT_GE(p.time(), 0.f);
        EXPECT_LE(p.time(), c.duration);
        // Removed at once, so the next case starts without this system.
        world().DestroyImmediate(p.object());
    }
    ParticleSystem& bad = System("Bad");
    // Set directly, past the check made on loading, so Play itself has to cope: nothing is emitted
    // for zero, negative, NaN or infinite durations.
    for (float d : {0.f, -1.f, std::nanf(""), INFINITY}) {
        bad.duration = d;
        bad.Play();
        Step();
        EXPECT_FALSE(bad.isEmitting()) << d;
        bad.Stop();
    }
}

TEST_F(FxTest, ADurationThatIsNotPositiveAndFiniteIsRefusedAtLoadNamingTheField) {
    // 1e39 is a valid JSON number but beyond the range of a float, so it cannot be stored as a
    // finite value. The last entry is a string where a number belongs.
    for (const char* value : {"0", "-2", "1e39", "\"x\""}) {
        SCOPED_TRACE(value);
        ParticleSystem& p = System("Loaded");
        // A new context for each value, so the count of one error belongs to this read alone.
        engine::ReadContext ctx;
        ctx.file = "scenes/ward.json";
        ctx.object = "Sparkles";
        const auto fields = engine::Json::parse(std::string(R"({"duration": )") + value + "}");
        EXPECT_FALSE(engine::ReadFields(engine::TypeOf<ParticleSystem>()->fields, &p, fields, ctx));
        ASSERT_EQ(ctx.errors.size(), 1u);
        EXPECT_NE(ctx.errors[0].find("scenes/ward.json"), std::string::npos) << ctx.errors[0];
        EXPECT_NE(ctx.errors[0].find("Sparkles"), std::string::npos) << ctx.errors[0];
        EXPECT_NE(ctx.errors[0].find("duration"), std::string::npos) << ctx.errors[0];
        EXPECT_FLOAT_EQ(p.duration, 5.f) << "the field keeps its value";
        world().DestroyImmediate(p.object());
    }
    ParticleSystem& p = System("Good");
    engine::ReadContext ctx;
    EXPECT_TRUE(engine::ReadFields(engine::TypeOf<ParticleSystem>()->fields, &p, engine::Json::parse(R"({"duration": 0.25})"), ctx));
    EXPECT_FLOAT_EQ(p.duration, 0.25f);
}

TEST_F(FxTest, PlayingAParentLeavesItsInactiveChildSystemsAlone) {
    ParticleSystem& parent = System("Parent");
    auto& childObject = Make("Child", &parent.object());
    auto& child = childObject.AddComponent<ParticleSystem>();
    child.playOnAwake = false;
    childObject.SetActive(false);
    // The argument includes the children, and the inactive one must be passed over.
    parent.Play(true);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    childObject.SetActive(true);
    Step(30);
    EXPECT_FALSE(child.isPlaying()) << "activation plays it only by playOnAwake";
    EXPECT_EQ(child.particleCount(), 0);
    // The parent is already playing, yet the call must still reach the child that has since become
    // active.
    parent.Play(true);
    EXPECT_TRUE(child.isPlaying()) << "an active child plays with its parent";
}

}  // namespace

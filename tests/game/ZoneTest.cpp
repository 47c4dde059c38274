/*
 * Tests the floor zones: who counts as inside, which step runs on each frame, how a gauge fills
 * and acts, and how the bin empties the doctor's hands. Two probe zones, registered in SetUp so
 * that scene JSON can name them, record frames and steps while the real base classes do the work.
 * Most tests build a floor with one zone, walk the doctor in or place him by hand, and then
 * compare the recorded frames. Times are counted in frames at 60 per second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloorFixture.h"
#include "engine/core/Reflect.h"
#include "engine/input/Haptics.h"
#include "engine/io/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/zones/GaugeZone.h"
#include "game/zones/TrashZone.h"
#include "game/zones/Zone.h"
#include "game/zones/ZoneCollider.h"

namespace {

using hospital::GaugeZone;
using hospital::Zone;
using hospital::ZoneCollider;

// Records which step ran on each frame.
class ProbeZone : public Zone {
    // The quoted name is what the scene JSON uses to create this component.
    ENGINE_TYPE(ProbeZone, Zone, "tests.ProbeZone")
public:
    static void Reflect(engine::TypeBuilder<ProbeZone>&) {}
    std::vector<char> steps;  // 'P' processed, 'L' left
protected:
    void ProcessZone() override { steps.push_back('P'); }
    // The base step runs first, so the zone's own leave handling stays in force while the probe
    // records it.
    void PlayerLeavesZone() override {
        Zone::PlayerLeavesZone();
        steps.push_back('L');
    }
};

// Counts actions and resets its gauge after each.
class ProbeGaugeZone : public GaugeZone {
    ENGINE_TYPE(ProbeGaugeZone, GaugeZone, "tests.ProbeGaugeZone")
public:
    static void Reflect(engine::TypeBuilder<ProbeGaugeZone>&) {}
    std::vector<long long> actionFrames;
    long long filledFrame = -1;
    // Emptying the gauge here lets it fill again, so a doctor who stays inside can cause several
    // actions.
    void PerformGaugeAction() override {
        actionFrames.push_back(engine::Time::frameCount());
        ResetGauge();
    }
protected:
    // The flag is read after the base has advanced the gauge, so the frame noted is the one on
    // which it became full. Only the first time is kept.
    void ProcessGauge() override {
        GaugeZone::ProcessGauge();
        if (_isGaugeFilled && filledFrame < 0) filledFrame = engine::Time::frameCount();
    }
    void PlayerLeavesZone() override {
        GaugeZone::PlayerLeavesZone();
        ResetGauge();
    }
};

class ZoneTest : public hospital::testing::FloorFixture {
protected:
    // The probe types have to be registered before any BuildFloor whose JSON names them.
    void SetUp() override {
        FloorFixture::SetUp();
        engine::TypeRegistry::Register<ProbeZone>();
        engine::TypeRegistry::Register<ProbeGaugeZone>();
    }
    // The doctor starts 3 m before the zone at the origin and walks just into it (a fraction of the standing time).
    void WalkIn() {
        Doc().transform().SetPosition({0, 0, -3});
        Stick({0, 1}, 0.75);
    }
    template <class T>
    T& ZoneAt(const char* path) {
        return *world().Find(path)->GetComponent<T>();
    }
};

TEST_F(ZoneTest, ColliderCountsEachBodyInsideAndForgetsBodiesThatWentAway) {
    BuildFloor(ZoneObjects("z", "Zone", "tests.ProbeZone", 0, 0));
    auto& collider = *world().Find("/Zone/Volume")->GetComponent<ZoneCollider>();
    // A second body on the doctor's layer.
    engine::Object& nurse = Make("Nurse");
    // The collider counts this body just as it counts the doctor, so the zone can be occupied with
    // him gone.
    nurse.SetLayer(9);
    nurse.AddComponent<engine::Rigidbody>();
    nurse.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    nurse.transform().SetPosition({0.5f, 0, 0});
    Doc().transform().SetPosition({-0.5f, 0, 0});
    Step(2);
    EXPECT_EQ(collider.BodiesInside(), 2);

    Doc().transform().SetPosition({0, 0, -5});  // one of two leaves
    Step(2);
    EXPECT_EQ(collider.BodiesInside(), 1);
    EXPECT_TRUE(collider.IsPlayerHere());

    nurse.SetActive(false);  // no exit is sent, yet it no longer counts
    EXPECT_FALSE(collider.IsPlayerHere());
    // Switching the body back on without moving it is enough: it counts again after the next
    // physics steps.
    nurse.SetActive(true);
    Step(2);
    EXPECT_TRUE(collider.IsPlayerHere());
    // Clears the count by hand while the nurse is still standing inside.
    collider.PlayerNotHere();
    EXPECT_FALSE(collider.IsPlayerHere());
}

TEST_F(ZoneTest, LeaveStepRunsEveryFrameAndAZoneShownAroundAStandingDoctorCountsHimIn) {
    BuildFloor(ZoneObjects("z", "Zone", "tests.ProbeZone", 0, 0));
    auto& zone = ZoneAt<ProbeZone>("/Zone");
    Doc().transform().SetPosition({0, 0, -3});
    // The doctor has not been in the zone yet, so the leave step does not depend on an earlier
    // entry.
    Step(3);
    EXPECT_EQ(zone.steps, (std::vector<char>{'L', 'L', 'L'}));

    WalkIn();
    zone.steps.clear();
    Step(2);
    EXPECT_EQ(zone.steps, (std::vector<char>{'P', 'P'}));
    EXPECT_TRUE(zone.PlayerActivatingZone());

    // Hidden while he stands in it: the flag is cleared at once, the leave step runs from the next frame.
    zone.DisableZone();
    EXPECT_FALSE(zone.Collider()->IsPlayerHere());
    zone.steps.clear();
    Step(3);
    EXPECT_EQ(zone.steps, (std::vector<char>{'L', 'L', 'L'}));
    EXPECT_FALSE(zone.PlayerActivatingZone());

    // Shown again while he does not move: he counts as entering on the next physics step.
    zone.EnableZone();
    Step(3);
    // Only the last step is checked, because the first frames may still run the leave step until
    // physics has reported him.
    EXPECT_EQ(zone.steps.back(), 'P');
    EXPECT_TRUE(zone.IsPlayerHere());

    // Forcing it off changes neither its visibility nor its frame step.
    zone.ForceDisableZone();
    zone.steps.clear();
    Step(1);
    EXPECT_TRUE(zone.IsZoneForcedDisable());
    EXPECT_TRUE(zone.ZoneObject()->activeSelf());
    EXPECT_EQ(zone.steps, std::vector<char>{'P'});
}

TEST_F(ZoneTest, ZoneWithoutColliderReportsOnceAndCountsNobody) {
    BuildFloor(R"({"id": "bare", "name": "Bare", "parent": null, "active": true, "components": [{"type": "tests.ProbeZone", "fields": {}}]})");
    Step(3);
    // A zone with no collider acts as an empty one on each of the three frames, while the error is
    // logged just once.
    EXPECT_EQ(ZoneAt<ProbeZone>("/Bare").steps, (std::vector<char>{'L', 'L', 'L'}));
    EXPECT_EQ(log().Count(engine::LogType::Error, "Zone 'Bare' has no zone collider"), 1);
}

struct GaugeCase {
    const char* name;
    float maxTime;
    float multiplier;
    // Seconds of standing (after the first 0.5 s) until the gauge reads full; < 0: never within 3 s.
    double fillAfter;
};

class GaugeZoneTest : public ZoneTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeZoneTest, WaitsForTheStandingTimeThenFillsAtItsRateAndActsTheFrameAfter) {
    const GaugeCase& c = GetParam();
    // The extra fields are spliced into the zone's field list, so the text starts with a comma.
    BuildFloor(ZoneObjects("g", "Gauge", "tests.ProbeGaugeZone", 0, 0,
                           R"(, "GAUGE_MAX_TIME": )" + std::to_string(c.maxTime) + R"(, "_gaugeTimerMultiplier": )" +
                               std::to_string(c.multiplier)));
    auto& zone = ZoneAt<ProbeGaugeZone>("/Gauge");
    WalkIn();
    ASSERT_TRUE(Doc().GetComponent<hospital::PlayerControl>()->IsStandingInZone());
    // Standing still inside: the zone waits until the doctor may activate zones.
    long long activeFrame = -1;
    // Waits at most 60 frames, one second, for the standing time to pass. The gauge must still be
    // at 0 before each of these steps, and the frame found here is the zero point for the fill
    // time.
    for (int i = 0; i < 60 && activeFrame < 0; ++i) {
        EXPECT_EQ(zone.GaugeTimer(), 0.f);
        Step();
        if (pm().PlayerCanActivateZone()) activeFrame = engine::Time::frameCount();
    }
    ASSERT_GE(activeFrame, 0);
    Run(3.0);
    // With rate 0 the gauge never moves, so it is neither full nor acted upon after the three
    // seconds.
    if (c.fillAfter < 0) {
        EXPECT_EQ(zone.filledFrame, -1);
        EXPECT_TRUE(zone.actionFrames.empty());
        EXPECT_EQ(zone.GaugeTimer(), 0.f);
        return;
    }
    ASSERT_GE(zone.filledFrame, 0);
    const double filledAfter = static_cast<double>(zone.filledFrame - activeFrame) / 60.0;
    // The expected time is the maximum divided by the rate, such as 1 / 2 = 0.5 s or 30 frames.
    // One and a half frames of slack allow for the frame on which filling starts.
    EXPECT_NEAR(filledAfter, c.fillAfter, 1.5 / 60.0);
    ASSERT_FALSE(zone.actionFrames.empty());
    // Filling and acting are separate frames: the action follows on the one after the gauge became
    // full.
    EXPECT_EQ(zone.actionFrames.front(), zone.filledFrame + 1);
}

INSTANTIATE_TEST_SUITE_P(Gauges, GaugeZoneTest,
                         ::testing::Values(GaugeCase{"OneSecondAtRateOne", 1.f, 1.f, 1.0},
                                           GaugeCase{"OneSecondAtRateTwo", 1.f, 2.f, 0.5},
                                           GaugeCase{"ZeroTimeFillsOnTheFirstFrame", 0.f, 1.f, 0.0},
                                           GaugeCase{"RateZeroHolds", 1.f, 0.f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoneTest, GaugeTapsOnlyWithHapticsOnAndThePlayerInside) {
    for (bool hapticOn : {true, false}) {
        SCOPED_TRACE(hapticOn);
        engine::Prefs::SetInt("HapticOn", hapticOn ? 1 : 0);
        BuildFloor(ZoneObjects("g", "Gauge", "tests.ProbeGaugeZone", 0, 0, R"(, "GAUGE_MAX_TIME": 2)"));
        WalkIn();
        // Taps are kept in static state, so any from the walk in or from the previous round are
        // dropped first.
        engine::Haptics::ClearTaps();
        Run(2.0);
        const auto taps = engine::Haptics::taps();
        if (!hapticOn) {
            EXPECT_TRUE(taps.empty());
        } else {
            // About half a second of the two goes to the standing time. The rest has room for some
            // six taps a quarter second apart, so four is a loose lower bound.
            ASSERT_GE(taps.size(), 4u);
            for (std::size_t i = 1; i < taps.size(); ++i) EXPECT_GE(taps[i].time - taps[i - 1].time, 0.25 - 1e-6);
        }
        // Clears the floor so that the second round does not end up with two zones at the same
        // path.
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
    }
}

TEST_F(ZoneTest, TheBinTakesOneItemAtOnceThenOneEveryQuarterSecond) {
    BuildFloor(ZoneObjects("t", "Bin", "hospital.TrashZone", 0, 0));
    Doc().transform().SetPosition({0, 0, -3});
    for (int i = 0; i < 3; ++i) {
        engine::Object& box = Make("Box" + std::to_string(i));
        pm().GetStack(box);
    }
    // Gives the three boxes time to reach the stack before the count is taken as the starting
    // point.
    Run(0.3);
    ASSERT_EQ(pm().StackCount(), 3);
    WalkIn();
    std::vector<long long> drops;
    long long active = -1;
    int last = 3;
    // 120 frames are 2 s, enough for the standing time and two further gaps of a quarter second.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        if (active < 0 && pm().PlayerCanActivateZone()) active = engine::Time::frameCount();
        // Notes one entry per frame however many items went, so finding three entries also proves
        // that no two items were dropped together.
        if (pm().StackCount() < last) {
            drops.push_back(engine::Time::frameCount());
            last = pm().StackCount();
        }
    }
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_FALSE(pm().IsCarryingStack());
    EXPECT_LE(drops[0] - active, 2);  // the first drop is (all but) immediate
    // A gap is 15 frames of filling plus the one frame between a full gauge and its action, so 16;
    // the tolerance accepts 15 to 17.
    for (std::size_t i = 1; i < drops.size(); ++i) EXPECT_NEAR(static_cast<double>(drops[i] - drops[i - 1]) / 60.0, 0.25 + 1.0 / 60.0, 1.5 / 60.0);
    // With empty hands the gauge stays empty.
    Run(0.5);
    EXPECT_EQ(ZoneAt<hospital::TrashZone>("/Bin").GaugeTimer(), 0.f);
}

}  // namespace

/*
 * Follows a play of the currency effector from start to finish by stepping frames. Init fills a
 * pool with copies of the template particle, and Play takes free ones from it. The coins first
 * spread out; then the absorb callback reports the shortest and longest flight time, each landing
 * raises an event, and the finish callback closes the play. The tests also cover plays that get no
 * particles, are stopped midway or lack a target, since callers rely on both callbacks there too.
 */
#include <gtest/gtest.h>

#include "tests/sdk/ui/CurrencyFixture.h"

namespace {

class CurrencyEffectorTest : public sdk_testing::CurrencyWorld {};

TEST_F(CurrencyEffectorTest, ParticlesAreHandedOutRoundRobinAfterTheLastOneUsed) {
    fx->Init();
    ASSERT_EQ(fx->ParticleList().size(), 100u);
    const auto& list = fx->ParticleList();
    EXPECT_NE(list[0].Get(), particle);
    EXPECT_EQ(list[0]->_rectTransform.Get(), dynamic_cast<engine::ui::RectTransform*>(&list[0]->transform())) << "each copy moves its own rect";
    EXPECT_EQ(list[0]->AnchoredPosition(), Halvern::UI::CurrencyParticle::kRestPosition);
    Absorb a;
    PlayInto(a, 40);
    // The search starts one past the last used index, which is 0 at first, so 40 coins take slots
    // 1 to 40 and slot 0 stays free. The next play goes on at 41 and ends at 45.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)]->IsUsed(), i >= 1 && i <= 40) << i;
    EXPECT_EQ(fx->LastUsedPartialIndex(), 40);
    Absorb b;
    PlayInto(b, 5);
    EXPECT_TRUE(list[41]->IsUsed());
    EXPECT_FALSE(list[0]->IsUsed());
    EXPECT_EQ(fx->LastUsedPartialIndex(), 45);
}

TEST_F(CurrencyEffectorTest, APoolThatRunsShortGrowsInBlocksUpToItsCeiling) {
    fx->Init();
    Absorb a, b, c;
    PlayInto(a, 150);
    EXPECT_EQ(fx->ParticleList().size(), 150u);
    EXPECT_EQ(UsedCount(), 150);
    // With 150 in use and a ceiling of 300, this play gets 150 of the 400 coins it asked for.
    PlayInto(b, 400);  // a block of 400 cut to the ceiling of 300
    EXPECT_EQ(fx->ParticleList().size(), 300u);
    EXPECT_EQ(UsedCount(), 300);
    PlayInto(c, 10);  // nothing free, no room: told at once
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(c.min, 0.f);
    EXPECT_EQ(c.max, 0.f);
    EXPECT_EQ(c.finished, 1);
    // No frame has passed, so the two plays that did get coins are still spreading and have
    // reported nothing.
    EXPECT_EQ(a.calls + b.calls, 0);
}

TEST_F(CurrencyEffectorTest, CoinsSpreadThenFlyHomeEachLandingOnceAndThePlayFinishes) {
    fx->Init();
    int landings = 0;
    fx->OnAbsorbParticle().Add([&landings] { ++landings; });
    Absorb a;
    PlayInto(a, 12);
    EXPECT_EQ(fx->FlyingCount(), 12);
    float time = 0.f;
    // The limit of one second turns a callback that does not come into a failed check instead of
    // an endless loop.
    while (a.calls == 0 && time < 1.f) {
        Step();
        time += 1.f / 60.f;
    }
    ASSERT_EQ(a.calls, 1);
    EXPECT_GE(time, fx->_spread_MinTimeLength);
    // Callbacks arrive on frame boundaries, so two frames of slack are allowed.
    EXPECT_LE(time, fx->_spread_MaxTimeLength + 1.f / 30.f);
    EXPECT_GE(a.min, fx->_absorb_MinTimeLength - 1e-4f);
    EXPECT_LE(a.max, fx->_absorb_MaxTimeLength + 1e-4f);
    EXPECT_LT(a.min, a.max);
    EXPECT_EQ(landings, 0);
    // Converts the longest flight time into frames, cut to a whole number, and adds 3 frames to
    // cover the cut and the frame boundaries.
    Step(static_cast<int>(a.max * 60.f) + 3);
    EXPECT_EQ(landings, 12);
    EXPECT_EQ(a.finished, 1) << "the finish callback is called";
    EXPECT_EQ(UsedCount(), 0);
    EXPECT_EQ(fx->FlyingCount(), 0);
    // Landed coins stay in the pool for reuse and are hidden through their alpha.
    for (const auto& p : fx->ParticleList()) EXPECT_FLOAT_EQ(p->Alpha(), 0.f);
}

TEST_F(CurrencyEffectorTest, CoinsLandOnTheAbsorbPointFixedWhenThePlayStarted) {
    fx->Init();
    int landings = 0;
    glm::vec2 lastLanding{0.f};
    fx->OnAbsorbParticle().Add([&] { ++landings; });
    Absorb a;
    PlayInto(a, 1);
    Halvern::UI::CurrencyParticle* coin = nullptr;
    for (const auto& p : fx->ParticleList())
        if (p->IsUsed()) coin = p.Get();
    ASSERT_NE(coin, nullptr);
    absorb->SetAnchoredPosition({300, 300});  // later moves do not redirect the flight
    while (landings == 0) {
        // Taken before the step, so after the loop it holds the last position in flight and not
        // what the landing leaves behind. The tolerance of 30 covers the distance left for the
        // final frame.
        lastLanding = coin->AnchoredPosition();
        Step();
    }
    EXPECT_NEAR(lastLanding.x, -400.f, 30.f);
    EXPECT_NEAR(lastLanding.y, 900.f, 30.f);
}

TEST_F(CurrencyEffectorTest, NoParticlesAndStoppedPlaysStillCallBack) {
    fx->Init();
    Absorb none;
    // A count of zero, like the negative one below, is answered inside Play with no frame stepped.
    PlayInto(none, 0);
    EXPECT_EQ(none.calls, 1);
    EXPECT_EQ(none.finished, 1);
    PlayInto(none, -3);
    EXPECT_EQ(none.calls, 2);

    Absorb waiting, homing;
    PlayInto(homing, 5);
    Step(40);  // its coins fly home now
    ASSERT_EQ(homing.calls, 1);
    PlayInto(waiting, 5);
    Step(2);
    // Stops two plays in different phases: the waiting one is still owed both callbacks, the
    // homing one has had its flight times and is owed the finish alone.
    fx->HideAllParticle();
    EXPECT_EQ(waiting.calls, 1);
    EXPECT_EQ(waiting.min, 0.f);
    EXPECT_EQ(waiting.finished, 1);
    EXPECT_EQ(homing.calls, 1);
    EXPECT_EQ(homing.finished, 1);
    EXPECT_EQ(UsedCount(), 0);
    Step(60);
    EXPECT_EQ(waiting.calls + homing.calls, 2) << "nothing more after the stop";
    EXPECT_EQ(waiting.finished + homing.finished, 2);
}

TEST_F(CurrencyEffectorTest, EqualHomingDistancesTakeTheGreatestTimeAndMissingPointsWarn) {
    // With one spread distance of 50 and the absorb point on the spread centre, all coins have the
    // same way home. There is then no nearest or farthest coin to scale the times between, and the
    // greatest time is used.
    fx->_spread_MinDistance = fx->_spread_MaxDistance = 50.f;
    absorb->SetAnchoredPosition(spread->anchoredPosition());
    fx->Init();
    Absorb a;
    PlayInto(a, 6);
    Step(40);
    ASSERT_EQ(a.calls, 1);
    EXPECT_FLOAT_EQ(a.min, fx->_absorb_MaxTimeLength);
    EXPECT_FLOAT_EQ(a.max, fx->_absorb_MaxTimeLength);

    fx->_absorb_CenterPoint = nullptr;
    Absorb b;
    PlayInto(b, 2);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!"), 1);
    Step(90);
    EXPECT_EQ(b.finished, 1) << "the play goes on towards (0, 0)";

    fx->HideAllParticle();
    EXPECT_EQ(log().Count(engine::LogType::Warning, "ParticleList"), 0);
    // Destroying the object empties the handle but keeps its slot, so the warning can name index 3
    // and the other particles keep their places.
    world().DestroyImmediate(fx->ParticleList()[3]->object());
    fx->HideAllParticle();
    EXPECT_EQ(log().Count(engine::LogType::Warning, "[CurrencyEffector - HideAllParticle] Fx's ParticleList[3] is null !"), 1);
}

}  // namespace

/*
 * Checks the process-wide clock that Clock::Set installs and Clock::Get returns, with its calendar
 * time and its steady seconds. A manual clock is installed first and then moved through the
 * pointer the test kept.
 */
#include "engine/io/Clock.h"

#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/io/ManualClock.h"

namespace engine::test {
namespace {

class ClockTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps an installed clock from leaking into or out of a test.
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }
};

TEST_F(ClockTest, InstalledManualClockMovesOnlyWhenTold) {
    auto manual = std::make_shared<ManualClock>();
    Clock::Set(manual);
    const auto start = Clock::Get()->Now();
    EXPECT_EQ(start, Clock::TimePoint{std::chrono::seconds{1767225600}});  // 2026-01-01T00:00:00Z
    EXPECT_EQ(Clock::Get()->Steady(), 0.0);

    manual->Advance(1.5);
    EXPECT_EQ(Clock::Get()->Now() - start, std::chrono::milliseconds{1500});
    EXPECT_EQ(Clock::Get()->Steady(), 1.5);

    // Setting the date is a clock change: the steady clock keeps going from where it was.
    manual->SetNow(start - std::chrono::hours{24});
    // The date went back a day, yet steady time only adds up: 1.5 + 0.25 = 1.75.
    manual->Advance(0.25);
    EXPECT_EQ(Clock::Get()->Now(), start - std::chrono::hours{24} + std::chrono::milliseconds{250});
    EXPECT_EQ(Clock::Get()->Steady(), 1.75);
}

TEST_F(ClockTest, ResetAndNullRestoreTheSystemClock) {
    auto manual = std::make_shared<ManualClock>();
    // The unary plus turns both lambdas into plain function pointers, giving the list one element
    // type.
    for (auto restore : {+[] { Statics::ResetAll(); }, +[] { Clock::Set(nullptr); }}) {
        Clock::Set(manual);
        restore();
        const auto now = std::chrono::system_clock::now();
        EXPECT_NE(Clock::Get(), manual);
        // Real time passes between the two readings, so they are compared with a tolerance.
        EXPECT_LT(std::chrono::abs(Clock::Get()->Now() - now), std::chrono::seconds{5});
    }
}

}  // namespace
}  // namespace engine::test

/*
 * Drives the session tracker by hand and checks both its getters and the JSON record it writes
 * after a tick. A test moves a fake clock, releases one tick of the tracker's thread and then
 * reads the result, so no real time is needed except in the last test. The tracker is reached
 * through static functions and outlives a single call, so a test that wants a second run must stop
 * the ticks, call Restart and then start again. The first tick comes with the start itself, so
 * play time stands at one second before a test has played at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/io/Json.h"
#include "sdk/services/session/SessionFileManager.h"
#include "sdk/services/session/SessionTimeTracker.h"
#include "tests/sdk/services/ServiceFixture.h"

namespace {

using Halvern::Core::LocalDateTime;
using Halvern::Core::AnalyticsV2::IntervalTicks;
using Halvern::Core::AnalyticsV2::SessionData;
using Halvern::Core::AnalyticsV2::SessionFileManager;
using Halvern::Core::AnalyticsV2::SessionTimeTracker;
using sdk_testing::ManualTicks;
using sdk_testing::Utc;

// The record's name inside the test directory. Names of damaged copies and of the stray temporary
// file are built from it.
constexpr const char* kFile = "session_data.json";

class SessionTimeTrackerTest : public sdk_testing::ServiceTest {
protected:
    // The base creates the clock, so it must run first. The fixed time, 10:00 UTC on 5 March 2026,
    // is what the expected dates and time stamps rest on.
    void SetUp() override {
        ServiceTest::SetUp();
        clock->SetNow(Utc(2026, 3, 5, 10));
    }
    void TearDown() override {
        // The tracker's thread uses the clock and the files, so it is stopped before the base
        // takes them down. The pointer is null in tests that never call Start.
        if (ticks) ticks->Stop();
        ServiceTest::TearDown();
    }
    // Starts the tracker and waits for its first tick.
    void Start() {
        // A new source for each start, since the old one may already have been stopped. WaitIdle
        // returns after the first tick, which makes the state that follows predictable.
        ticks = std::make_shared<ManualTicks>();
        SessionTimeTracker::Initialize(ticks);
        ticks->WaitIdle();
    }
    // One second of play: the clock moves and the thread ticks once.
    void Play(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the tick, so the tick sees the new second. In the other
            // order, date changes and gaps would be noticed one tick late.
            clock->Advance(1);
            ticks->Step();
        }
    }
    // A file that cannot be parsed gives a null Json, so the comparison fails in the test without
    // an exception here.
    engine::Json Stored() const {
        auto json = engine::ParseJson(Read(kFile));
        return json ? *json : engine::Json();
    }
    // Builds a record of an earlier run that began an hour before the fixture's clock. Today's and
    // total time get the same text, so a test can see which of them was reset.
    static SessionData Record(int count, const char* date, const char* total) {
        SessionData d = SessionData::Create(LocalDateTime::FromUtc(Utc(2026, 3, 5, 9)));
        d.sessionCount = count;
        d.currentDate = date;
        d.totalPlayTime = total;
        d.todayPlayTime = total;
        return d;
    }

    std::shared_ptr<ManualTicks> ticks;
};

TEST_F(SessionTimeTrackerTest, TheFirstRunMakesARecordThatTheFirstTickWrites) {
    EXPECT_FALSE(Exists(kFile));
    Start();
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    // The first tick has already counted one second, although the clock has not moved: play time
    // is counted by ticks.
    EXPECT_EQ(SessionTimeTracker::GetElapsedTimeSeconds(), 1.0);
    const engine::Json first = Stored();
    EXPECT_EQ(first["sessionCount"], 1);
    EXPECT_EQ(first["elapsedTime"], "00:00:01");
    EXPECT_EQ(first["currentDate"], "2026-03-05");
    EXPECT_EQ(first["sessionStartTime"], "2026-03-05T10:00:00.0000000+00:00");
    EXPECT_TRUE(SessionData::IsGuid(first["sessionId"].get<std::string>()));
    std::string order;
    for (auto it = first.begin(); it != first.end(); ++it) order += it.key() + ",";
    // The order of keys in the file is part of the format. This relies on iteration keeping the
    // order in which the file lists them.
    EXPECT_EQ(order, "sessionStartTime,elapsedTime,sessionCount,sessionId,todayPlayTime,totalPlayTime,currentDate,"
                     "lastSessionEndTime,");
    EXPECT_NE(Read(kFile).find("\n  \"elapsedTime\""), std::string::npos);  // indented

    Play(2);
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 3.0);
    EXPECT_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), 3.0);
    EXPECT_EQ(Stored()["totalPlayTime"], "00:00:03");
    EXPECT_EQ(Stored()["sessionId"], first["sessionId"]);
}

TEST_F(SessionTimeTrackerTest, AGapOfMoreThanFiveMinutesStartsANewSession) {
    struct Case {
        const char* name;
        bool paused;
        double gapSeconds;
        int count;
        double elapsed;
    };
    // Elapsed time is 2 before the gap. If the session goes on, the next tick makes it 3; if a new
    // one starts, that tick makes it 1 and the count 2. The limit is exclusive, so 300 seconds
    // continue and 360 do not, and a clock set back counts by the size of the jump.
    const Case cases[] = {
        {"pause of 4 minutes", true, 240, 1, 3},
        {"pause of exactly 5 minutes", true, 300, 1, 3},
        {"pause of 6 minutes", true, 360, 2, 1},
        {"clock set back 10 minutes", false, -600, 2, 1},
        {"clock set back 4 minutes", false, -240, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Without the old record the count begins at 1 again; otherwise it would grow from case to
        // case.
        std::filesystem::remove(Path(kFile));
        Start();
        Play();  // elapsed 2
        if (c.paused) {
            SessionTimeTracker::Pause();
            ticks->Step();  // a paused tick counts nothing
        }
        clock->Advance(c.gapSeconds);
        // Called in the unpaused cases too, where it must change nothing.
        SessionTimeTracker::Resume();
        ticks->Step();
        EXPECT_EQ(SessionTimeTracker::GetSessionCount(), c.count);
        EXPECT_EQ(SessionTimeTracker::GetElapsedTimeSeconds(), c.elapsed);
        // The total is 3 in every case: a new session resets the elapsed time but not the total.
        EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 3.0);
        ticks->Stop();
    }
}

TEST_F(SessionTimeTrackerTest, PlayTimeAndTheCountOverADateChange) {
    struct Case {
        const char* name;
        SessionData stored;
        int count;
        double today;
        double total;
    };
    // "00:10:00" is 600 seconds and the first tick adds one, hence 601. On a new day the count and
    // today's time start over while the total goes on.
    const Case cases[] = {
        {"same day", Record(3, "2026-03-05", "00:10:00"), 4, 601, 601},
        {"a new day", Record(3, "2026-03-04", "00:10:00"), 1, 1, 601},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        clock->SetNow(Utc(2026, 3, 5, 10));
        Write(kFile, engine::ToJson(c.stored, true));
        Start();
        EXPECT_EQ(SessionTimeTracker::GetSessionCount(), c.count);
        EXPECT_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), c.today);
        EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), c.total);
        // The id belongs to the record and survives a restart, even when the date has changed.
        EXPECT_EQ(Stored()["sessionId"], c.stored.sessionId);
        ticks->Stop();
    }

    // A date change during play restarts today's time at the next tick and keeps the count.
    Restart();
    std::filesystem::remove(Path(kFile));
    // The ticks fall at 23:59:58, 23:59:59 and 00:00:00. Today's time reads 1, then 2, then 1
    // again, because the tick at midnight already belongs to the new day.
    clock->SetNow(Utc(2026, 3, 5, 23, 59, 58));
    Start();
    Play();
    EXPECT_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), 2.0);
    Play();  // midnight
    EXPECT_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), 1.0);
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 3.0);
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    EXPECT_EQ(Stored()["currentDate"], "2026-03-06");
}

TEST_F(SessionTimeTrackerTest, AKillDuringAWriteLeavesTheLastRecordAndADamagedFileIsKeptAside) {
    Start();
    Play(4);
    const std::string before = Read(kFile);
    // What a kill in the middle of a write leaves: a stray temporary file beside the record.
    Write(std::string(".") + kFile + ".tmp-999-0", before.substr(0, before.size() / 2));
    ticks->Stop();

    Restart();
    Start();
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 2);
    // Five seconds from the first run plus the first tick of the second. The stray file is neither
    // read nor taken for damage.
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 6.0);
    EXPECT_EQ(log->Count(engine::LogType::Log, "Failed to load session data"), 0);
    ticks->Stop();

    // A record torn by a writer that did not write atomically.
    Restart();
    const std::string torn = Read(kFile).substr(0, 40);
    Write(kFile, torn);
    Start();
    EXPECT_EQ(log->Count(engine::LogType::Log, "Failed to load session data: "), 1);
    // The unreadable text is kept unchanged under another name, and a new record begins at count
    // 1.
    EXPECT_EQ(Read(std::string(kFile) + ".damaged"), torn);
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 1.0);
    Play();
    EXPECT_EQ(log->Count(engine::LogType::Log, "Failed to load session data: "), 1);

    // A record whose texts do not hold their forms counts as damaged too.
    ticks->Stop();
    Restart();
    // Valid JSON, but "ten minutes" is not a time span. The name ".damaged" is already taken, so
    // this copy gets a number and the earlier one is not overwritten.
    SessionData bad = Record(1, "2026-03-05", "ten minutes");
    Write(kFile, engine::ToJson(bad, true));
    Start();
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    EXPECT_TRUE(Exists(std::string(kFile) + ".damaged-1"));
}

TEST_F(SessionTimeTrackerTest, QuitStopsTheThreadAndStampsTheEnd) {
    Start();
    Play(3);
    clock->Advance(0.5);
    SessionTimeTracker::Quit();
    const engine::Json stored = Stored();
    // Quit stamps the exact clock time, 3.5 seconds after ten, but adds no play time: elapsed
    // stays at the 4 counted ticks.
    EXPECT_EQ(stored["lastSessionEndTime"], "2026-03-05T10:00:03.5000000+00:00");
    EXPECT_EQ(stored["elapsedTime"], "00:00:04");
    // The thread has ended: stepping does nothing any more.
    clock->Advance(10);
    ticks->Step();
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    // A later Initialize does not start a new tracker.
    SessionTimeTracker::Initialize(std::make_shared<ManualTicks>());
    EXPECT_EQ(SessionTimeTracker::GetElapsedTimeSeconds(), 4.0);
}

TEST_F(SessionTimeTrackerTest, GettersBeforeInitializeThrowAndTheRestDoesNothing) {
    try {
        SessionTimeTracker::GetSessionCount();
        // Returns from the test if the getter did not throw.
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "SessionTimeTracker instance has not been initialized.");
    }
    EXPECT_THROW(SessionTimeTracker::GetTotalPlayTimeSeconds(), std::logic_error);
    EXPECT_THROW(SessionTimeTracker::GetSessionStartTimeDateTime(), std::logic_error);
    SessionTimeTracker::Pause();
    SessionTimeTracker::Resume();
    SessionTimeTracker::Quit();
    EXPECT_FALSE(Exists(kFile));
}

TEST_F(SessionTimeTrackerTest, TheDefaultTicksRunOnTheirOwn) {
    SessionTimeTracker::Initialize(std::make_shared<IntervalTicks>(std::chrono::milliseconds(2)));
    // Ticks come every 2 ms and each counts as a second, so 3 is reached quickly. The loop's limit
    // keeps a broken thread from hanging the test.
    for (int i = 0; i < 2000 && SessionTimeTracker::GetTotalPlayTimeSeconds() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SessionTimeTracker::Quit();
    const double total = SessionTimeTracker::GetTotalPlayTimeSeconds();
    EXPECT_GE(total, 3.0);
    // Time for about ten more ticks; an unchanged total shows that the thread has ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), total);
}

}  // namespace

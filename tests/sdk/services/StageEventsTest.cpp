// Stage and funnel reports from the game-facing helper to every service that takes them.
#include <gtest/gtest.h>

#include <functional>

#include "AnalyticsFixture.h"
#include "engine/services/AttributionService.h"
#include "sdk/services/analytics/AnalyticsHelper.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/app/App.h"

namespace {

using Halvern::Core::AnalyticsV2::AnalyticsSender;
using Halvern::DudozaDed::Analytics::AnalyticsHelper;

// Fixture for stage and funnel reports. Tests call the helper or the sender's stage object and
// read back what the services logged.
class StageEventsTest : public sdk_testing::AnalyticsWorld {
protected:
    // The backend is marked ready and attribution started before Init, so that no service is left
    // out of the expected lists. The Clear comes last, after the start-up events have gone out.
    void SetUp() override {
        AnalyticsWorld::SetUp();
        Halvern::App::SetIsInitedFirebase(true);
        engine::services::AttributionService::Start("", "sandbox");
        AnalyticsSender::Init();
        Step(30);  // the first-open event goes out
        engine::services::CallLog::Clear();
    }
};

// One report fans out to several services, and this pins both who receives it and in which order.
// The funnel's design event comes after the attribution event and before the ABTest one.
TEST_F(StageEventsTest, EachReportReachesTheServicesInTheDelegatorsOrder) {
    struct Case {
        const char* name;
        std::function<void()> report;
        std::vector<std::string> calls;
    };
    // Used for the typed and world forms, which the table calls on the stage object directly. The
    // lambdas capture it by reference and run before the function ends.
    auto& stage = AnalyticsSender::StageEvent();
    // Numbers are written in two ways: GameAnalytics and ABTest get "stage_1", the backend pads to
    // three digits, "stage_001". Padding leaves 1001 as it is and puts the zeros after a minus
    // sign, "-007". Without a world, ABTest is given "world_0". Starting stage 1 alone or in world
    // 1 gives the funnel step "FirstOpen", while world 2 gives "World002_Level001". "bonus" 2
    // completes with timespent 0.0, because the same type and number was started just before and
    // the clock stood still.
    const std::vector<Case> cases = {
        {"start of stage 1", [] { AnalyticsHelper::SendStage_Start(1); },
         {R"(GameAnalytics AddProgressionEvent {"status":"Start","progression01":"stage_1"})",
          R"(AnalyticsBackend LogEvent {"name":"level_start","params":{"stage_id":"stage_001"}})",
          R"(Attribution TrackEvent {"token":"lvs001","started":true})",
          R"(GameAnalytics AddDesignEvent {"eventName":"Tutorial:FirstOpen:Start"})",
          R"(ABTest ProgressionEvent {"type":"Started","environment":"world_0","stage":"stage_1"})"}},
        {"a step number far above the funnel", [] { AnalyticsHelper::SendStage_Start(1001); },
         {R"(GameAnalytics AddProgressionEvent {"status":"Start","progression01":"stage_1001"})",
          R"(AnalyticsBackend LogEvent {"name":"level_start","params":{"stage_id":"stage_1001"}})",
          R"(ABTest ProgressionEvent {"type":"Started","environment":"world_0","stage":"stage_1001"})"}},
        {"an empty attribution token sends nothing", [] { AnalyticsHelper::SendStage_Start(2); },
         {R"(GameAnalytics AddProgressionEvent {"status":"Start","progression01":"stage_2"})",
          R"(AnalyticsBackend LogEvent {"name":"level_start","params":{"stage_id":"stage_002"}})",
          R"(GameAnalytics AddDesignEvent {"eventName":"Tutorial:Level002:Start"})",
          R"(ABTest ProgressionEvent {"type":"Started","environment":"world_0","stage":"stage_2"})"}},
        {"fail: no attribution, no funnel", [] { AnalyticsHelper::SendStage_Fail(3); },
         {R"(GameAnalytics AddProgressionEvent {"status":"Fail","progression01":"stage_3"})",
          R"(AnalyticsBackend LogEvent {"name":"level_end","params":{"success":0,"fail":1,"stage_id":"stage_003"}})",
          R"(ABTest ProgressionEvent {"type":"Failed","environment":"world_0","stage":"stage_3"})"}},
        {"a complete of a stage not started last has no time spent", [] { AnalyticsHelper::SendStage_Complete(1, 40); },
         {R"(GameAnalytics AddProgressionEvent {"status":"Complete","progression01":"stage_1","score":40})",
          R"(AnalyticsBackend LogEvent {"name":"level_end","params":{"success":1,"fail":0,"stage_id":"stage_001"}})",
          R"(Attribution TrackEvent {"token":"lve001","started":true})",
          R"(GameAnalytics AddDesignEvent {"eventName":"Tutorial:Level001:End"})",
          R"(ABTest ProgressionEvent {"type":"Completed","environment":"world_0","stage":"stage_1","value":"40"})"}},
        {"typed start with a type that is not the attribution key", [&] { stage.StartStage("bonus", 2); },
         {R"(GameAnalytics AddProgressionEvent {"status":"Start","progression01":"bonus_2"})",
          R"(AnalyticsBackend LogEvent {"name":"level_start","params":{"stage_id":"bonus_002"}})",
          R"(GameAnalytics AddDesignEvent {"eventName":"Tutorial:Level002:Start"})",
          R"(ABTest ProgressionEvent {"type":"Started","environment":"world_0","stage":"bonus_2"})"}},
        {"typed complete names its type in the funnel", [&] { stage.CompleteStage("bonus", 2, 9); },
         {R"(GameAnalytics AddProgressionEvent {"status":"Complete","progression01":"bonus_2","score":9})",
          R"(AnalyticsBackend LogEvent {"name":"level_end","params":{"success":1,"fail":0,"stage_id":"bonus_002","timespent":0.0}})",
          R"(GameAnalytics AddDesignEvent {"eventName":"Tutorial:bonus002:End"})",
          R"(ABTest ProgressionEvent {"type":"Completed","environment":"world_0","stage":"bonus_2","value":"9"})"}},
        {"world 1 stage 1 opens the funnel; world and state texts", [&] { stage.StartStage(1, 1, "S"); },
         {R"(GameAnalytics AddProgressionEvent {"status":"Start","progression01":"world_1","progression02":"stage_1","progression03":"S"})",
          R"(AnalyticsBackend LogEvent {"name":"level_start","params":{"world_id":"world_001","stage_id":"stage_001","stage_state":"S"}})",
          R"(Attribution TrackEvent {"token":"lvs001","started":true})",
          R"(GameAnalytics AddDesignEvent {"eventName":"Tutorial:FirstOpen:Start"})",
          R"(ABTest ProgressionEvent {"type":"Started","environment":"world_1","stage":"stage_1"})"}},
        {"world 2 stage 1", [&] { stage.StartStage(2, 1); },
         {R"(GameAnalytics AddProgressionEvent {"status":"Start","progression01":"world_2","progression02":"stage_1"})",
          R"(AnalyticsBackend LogEvent {"name":"level_start","params":{"world_id":"world_002","stage_id":"stage_001"}})",
          R"(Attribution TrackEvent {"token":"lvs001","started":true})",
          R"(GameAnalytics AddDesignEvent {"eventName":"Tutorial:World002_Level001:Start"})",
          R"(ABTest ProgressionEvent {"type":"Started","environment":"world_2","stage":"stage_1"})"}},
        {"typed world shape with the attribution keys", [&] { stage.StartStage("world", 3, "stage", 1); },
         {R"(GameAnalytics AddProgressionEvent {"status":"Start","progression01":"world_3","progression02":"stage_1"})",
          R"(AnalyticsBackend LogEvent {"name":"level_start","params":{"world_id":"world_003","stage_id":"stage_001"}})",
          R"(Attribution TrackEvent {"token":"lvs001","started":true})",
          R"(GameAnalytics AddDesignEvent {"eventName":"Tutorial:World003_Level001:Start"})",
          R"(ABTest ProgressionEvent {"type":"Started","environment":"world_3","stage":"stage_1"})"}},
        {"a negative stage keeps its sign and never opens the funnel", [] { AnalyticsHelper::SendStage_Start(-7); },
         {R"(GameAnalytics AddProgressionEvent {"status":"Start","progression01":"stage_-7"})",
          R"(AnalyticsBackend LogEvent {"name":"level_start","params":{"stage_id":"stage_-007"}})",
          R"(ABTest ProgressionEvent {"type":"Started","environment":"world_0","stage":"stage_-7"})"}},
    };
    for (const Case& c : cases) {
        // Just the log is cleared. The last started stage carries over between rows, so a row's
        // timespent depends on the rows before it: completing stage 1 has none because stage 2 was
        // started after it.
        engine::services::CallLog::Clear();
        c.report();
        EXPECT_EQ(Calls(), c.calls) << c.name;
    }
}

TEST_F(StageEventsTest, TheFunnelGateTakesStagesOneToTheLastFunnelStage) {
    // Tries both edges of the range: 0 and 6 lie just outside, 1 and 5 just inside, and -1 checks
    // that a negative number is not let through.
    for (int s : {-1, 0, 1, 5, 6}) AnalyticsHelper::SendStage_Start(s);
    std::vector<std::string> funnel;
    // Of filters by service and method, so the progression events of the same starts do not appear
    // in this list.
    for (auto& c : Of("GameAnalytics", "AddDesignEvent")) funnel.push_back(c.args["eventName"]);
    EXPECT_EQ(funnel, (std::vector<std::string>{"Tutorial:FirstOpen:Start", "Tutorial:Level005:Start"}));
    // The same limits hold for completes. The log was not cleared, so a count still at 2 means
    // that neither of these added a funnel step.
    for (int s : {0, 6}) AnalyticsHelper::SendStage_Complete(s, 0);
    EXPECT_EQ(Of("GameAnalytics", "AddDesignEvent").size(), 2u);
}

TEST_F(StageEventsTest, TimeSpentRunsFromTheLastStartOfTheSameStage) {
    AnalyticsHelper::SendStage_Start(1);
    // Moves the fake clock, so the time spent is exact and needs no tolerance.
    clock().Advance(12.5);
    AnalyticsHelper::SendStage_Complete(1, 0);
    auto ends = Of("AnalyticsBackend", "LogEvent");
    EXPECT_DOUBLE_EQ(ends.back().args["params"]["timespent"].get<double>(), 12.5);
    clock().Advance(2);
    AnalyticsHelper::SendStage_Complete(1, 0);  // the start is kept: measured from it again
    // 12.5 plus 2 seconds, both measured from the one start. If a complete discarded the start,
    // the key would be absent here.
    EXPECT_DOUBLE_EQ(Of("AnalyticsBackend", "LogEvent").back().args["params"]["timespent"].get<double>(), 14.5);
    // Stage 2 was never started, so the key is left out entirely instead of being sent as 0, which
    // would read as a stage finished instantly.
    AnalyticsHelper::SendStage_Complete(2, 0);
    EXPECT_FALSE(Of("AnalyticsBackend", "LogEvent").back().args["params"].contains("timespent"));
}

// A stage may begin before the backend is ready and end after it. The start time must be noted
// even when the start event itself cannot be sent, or the later complete would lack its time.
TEST_F(StageEventsTest, ABackendNotReadyYetSendsNothingButKeepsTheStart) {
    Halvern::App::SetIsInitedFirebase(false);
    AnalyticsHelper::SendStage_Start(4);
    EXPECT_TRUE(Of("AnalyticsBackend").empty());
    EXPECT_EQ(Of("GameAnalytics", "AddProgressionEvent").size(), 1u);  // the others do not wait
    Halvern::App::SetIsInitedFirebase(true);
    clock().Advance(3);
    AnalyticsHelper::SendStage_Complete(4, 1);
    // The 3 seconds run from the start made while the flag was false. The dropped start is not
    // sent later; the complete carries what is known of it.
    EXPECT_DOUBLE_EQ(Of("AnalyticsBackend", "LogEvent").back().args["params"]["timespent"].get<double>(), 3.0);
}

// Funnel steps sent by hand skip the backend and attribution. An empty step name is not rejected:
// the separators stay and the event reads "Tutorial::End". Both reports are in one list because
// the log is not cleared between them.
TEST_F(StageEventsTest, FunnelStepsGoToGameAnalyticsAndTheABServiceOnly) {
    AnalyticsHelper::SendFunnel_Open("firstopen");
    AnalyticsHelper::SendFunnel_End("");
    EXPECT_EQ(Calls(), (std::vector<std::string>{R"(GameAnalytics AddDesignEvent {"eventName":"Tutorial:firstopen:Open"})",
                                                 R"(ABTest CustomEvent {"name":"Tutorial:firstopen:Open"})",
                                                 R"(GameAnalytics AddDesignEvent {"eventName":"Tutorial::End"})",
                                                 R"(ABTest CustomEvent {"name":"Tutorial::End"})"}));
}

}  // namespace

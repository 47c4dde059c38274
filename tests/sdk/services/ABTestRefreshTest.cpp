// The A/B refresh of the remote configuration: present, missing, late and unsafe values, and
// the answer taken on the main loop.
#include <gtest/gtest.h>

#include <thread>

#include "../SdkFixture.h"
#include "engine/services/ABTestService.h"
#include "engine/services/CallLog.h"
#include "engine/services/StandIn.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/services/abtest/ByteBrewABTestHelper.h"

namespace {

using Halvern::Core::ABTestHelper::ByteBrewABTestHelper;
using Halvern::Statics::DataBase;
using Halvern::Statics::RemoteConfig;
using engine::services::StandIn;

// Holds the steps the tests share: Table() fills the rows, Remote() sets the service's answer,
// Refresh() runs the start-up wait, and Value() reads a row back. SetUp leaves the table empty
// because one test needs the refresh to meet no rows.
class ABTestRefreshTest : public sdk_testing::ResourceWorld {
protected:
    void SetUp() override {
        ResourceWorld::SetUp();
        Halvern::RegisterHalvernTypes();
        Write("ByteBrew.json", R"({"template": true, "objects": [{"id": "b", "name": "ByteBrew", "parent": null, "components": []}]})");
        StandIn::Override("abTest", {{"initDelay", 0.1}, {"remoteDelay", 0.5}});
    }
    void Table() {
        DataBase::Parse<RemoteConfig>(R"([{"id": "int", "key": "string", "value": "string"},
            {"id": 1, "key": "IS_INTERVAL", "value": "20"},
            {"id": 2, "key": "SPEED_PL", "value": "2"},
            {"id": 3, "key": "AO_MV", "value": "1.0.0"},
            {"id": 4, "key": "USPATH_A", "value": "https://play.google.com/store/apps/details?id=com.hospital.game"},
            {"id": 5, "key": "IS_ON", "value": "1"}])");
    }
    static std::string Value(const char* key) { return DataBase::Get<RemoteConfig>(key)->value; }
    // Sets remoteValues alone. A delay set by an earlier Override must survive this call, as the
    // late-answer test sets remoteDelay first.
    void Remote(const nlohmann::ordered_json& values) { StandIn::Override("abTest", {{"remoteValues", values}}); }

    // The start-up wait: Init, then the refresh, within one budget of frame time.
    struct Result {
        bool inTime = false;
        int answers = 0;
        bool changed = false;
        std::thread::id thread;
    };
    // Steps frames of 1/60 second until the service is ready, asks for the refresh, then steps on
    // until the answer comes. Both waits draw on one budget, so 5 seconds means about 300 steps in
    // all, and a slow start leaves less time for the answer.
    Result Refresh(double budgetSeconds) {
        Result r;
        ByteBrewABTestHelper::Init();
        double left = budgetSeconds;
        while (!ByteBrewABTestHelper::IsInited() && left > 0) Step(), left -= 1.0 / 60;
        auto* out = &r;
        ByteBrewABTestHelper::UpdateRemoveConfig([out](bool changed) {
            ++out->answers;
            out->changed = changed;
            out->thread = std::this_thread::get_id();
        });
        while (r.answers == 0 && left > 0) Step(), left -= 1.0 / 60;
        // Taken from the answer count rather than the time left, so an answer on the very last
        // step still counts as in time.
        r.inTime = r.answers > 0;
        return r;
    }
    // Extra frames after the first answer, so that a second one would show up in the count.
    void Settle() {
        for (int i = 0; i < 5; ++i) Step();
    }
};

TEST_F(ABTestRefreshTest, PresentValuesReplaceTheirRowsCleanedAndMissingOnesKeepThem) {
    Table();
    // The two spaces around 30 are the 2 characters lost. The AO_MV value is one letter written as
    // three UTF-8 bytes, so the loss is counted in bytes and nothing is left. The quote and
    // bracket after 0 are dropped as well.
    Remote({{"IS_INTERVAL", " 30 "}, {"SPEED_PL", "2"}, {"UNKNOWN_KEY", "9"}, {"AO_MV", "\xed\x95\x9c"}, {"IS_ON", "0\"]"}});
    Result r = Refresh(5);
    ASSERT_TRUE(r.inTime);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(Value("IS_INTERVAL"), "30");
    EXPECT_EQ(Value("SPEED_PL"), "2");
    EXPECT_EQ(Value("AO_MV"), "1.0.0");  // only letters the cleaning removes: ignored
    EXPECT_EQ(Value("IS_ON"), "0");
    EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("UNKNOWN_KEY"));
    EXPECT_EQ(Value("USPATH_A"), "https://play.google.com/store/apps/details?id=com.hospital.game");
    // Each value that lost characters says so.
    EXPECT_EQ(log().Count(engine::LogType::Warning, "key: IS_INTERVAL: the remote value lost 2 character(s)"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "key: AO_MV: the remote value lost 3 character(s)"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "key: SPEED_PL"), 0);
}

TEST_F(ABTestRefreshTest, ValuesEqualAfterCleaningOrAbsentReportNoChange) {
    Table();
    // The comparison comes after the cleaning: " 2" becomes 2, which the row already holds.
    // IS_INTERVAL is missing from the remote values and keeps its 20.
    Remote({{"SPEED_PL", " 2"}});
    Result r = Refresh(5);
    ASSERT_TRUE(r.inTime);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(Value("IS_INTERVAL"), "20");
}

TEST_F(ABTestRefreshTest, WithoutRowsTheAnswerIsNoChange) {
    // Table() is not called, so 30 has no row to go into, yet the callback must still be answered.
    Remote({{"IS_INTERVAL", "30"}});
    Result r = Refresh(5);
    ASSERT_TRUE(r.inTime);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(log().Count(engine::LogType::Log, "not found remoteconfig. isChanged: FALSE"), 1);
}

TEST_F(ABTestRefreshTest, AnAnswerAfterTheBudgetStillUpdatesTheRows) {
    Table();
    StandIn::Override("abTest", {{"remoteDelay", 6.0}});
    Remote({{"IS_INTERVAL", "60"}});
    Result r = Refresh(5);
    EXPECT_FALSE(r.inTime);
    EXPECT_EQ(Value("IS_INTERVAL"), "20");  // start-up goes on with the packaged value
    // The answer is due a little over 6 seconds in and 5 have passed, so 120 steps, or 2 seconds,
    // are enough to receive it.
    for (int i = 0; i < 120 && r.answers == 0; ++i) Step();
    Settle();
    EXPECT_EQ(r.answers, 1);
    EXPECT_EQ(Value("IS_INTERVAL"), "60");
}

TEST_F(ABTestRefreshTest, TheStoreAddressTakesOnlyAnHttpsAddress) {
    // The first four addresses fail in different ways: plain http, a script scheme, no host, and a
    // user part before the host. They leave the row as it was.
    struct Case {
        const char* remote;
        const char* kept;
    } cases[] = {
        {"http://example.com/app", "https://play.google.com/store/apps/details?id=com.hospital.game"},
        {"javascript:alert(1)", "https://play.google.com/store/apps/details?id=com.hospital.game"},
        {"https://", "https://play.google.com/store/apps/details?id=com.hospital.game"},
        {"https://user@evil.example/x", "https://play.google.com/store/apps/details?id=com.hospital.game"},
        {"https://apps.apple.com/app/id123", "https://apps.apple.com/app/id123"},
    };
    for (const Case& c : cases) {
        Table();  // the packaged row again
        Remote({{"USPATH_A", c.remote}});
        Result r = Refresh(5);
        ASSERT_TRUE(r.inTime) << c.remote;
        EXPECT_EQ(Value("USPATH_A"), c.kept) << c.remote;
    }
}

TEST_F(ABTestRefreshTest, TheServicesAnswerIsTakenOnTheMainLoop) {
    Table();
    Remote({{"IS_INTERVAL", "31"}});
    Result r = Refresh(5);
    ASSERT_TRUE(r.inTime);
    EXPECT_EQ(r.thread, std::this_thread::get_id());
    EXPECT_EQ(Value("IS_INTERVAL"), "31");
}

TEST_F(ABTestRefreshTest, AMissingTemplateLeavesTheServiceUnstarted) {
    // SetUp wrote the template, so it has to go before Init() tries to load it.
    std::filesystem::remove(_root / "ByteBrew.json");
    ByteBrewABTestHelper::Init();
    Step(30);
    EXPECT_FALSE(ByteBrewABTestHelper::IsInited());
    EXPECT_EQ(log().Count(engine::LogType::Error, "ByteBrew 프리팹 로드에 실패했습니다."), 1);
    EXPECT_TRUE(engine::services::CallLog::Of("ABTest", "Initialize").empty());
}

}  // namespace

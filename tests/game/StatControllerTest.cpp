/*
 * Checks the exact strings the stat controller sends as custom events, the upgrade total it keeps
 * across scenes and the defaults it uses for remote settings. Each test builds a small hospital
 * scene over saved preferences, calls the controller and reads the recorded service calls back.
 * The strings mix values from the level data, the saved highest level and the last step sent, so
 * those must be in place before an event goes out.
 */
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/managers/LevelManager.h"
#include "game/managers/StatController.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "GameFixture.h"
#include "TestScenes.h"

namespace {

using engine::testing::SceneBuilder;
using hospital::StatController;

// The two level numbers differ on purpose: in the expected strings 2 appears as "stage" and 3 as
// "playerMaxStage", so a mix-up of the two would show.
class StatControllerTest : public hospital::testing::GameFixture {
protected:
    // A hospital 2 whose highest level is 3.
    StatController& Build() {
        // The level asset and the preferences are written before the scene loads, so the
        // components find them when they start.
        WriteResource("levels/H2", hospital::testing::LevelData(2));
        engine::Prefs::SetInt("CurrentHighestLevel", 3);
        engine::Prefs::SetInt("FirstTimeEnterLevel2", 1);
        SceneBuilder b(world(), "H2");
        EXPECT_TRUE(b.AddJson(R"({"objects": [
            {"id": "stats", "name": "StatController", "parent": null, "active": true, "components": [{"type": "hospital.StatController", "fields": {}}]},
            {"id": "level", "name": "LevelManager", "parent": null, "active": true, "components": [{"type": "hospital.LevelManager",
              "fields": {"_currentLevelData": {"asset": "levels/H2"}}}]}]})"));
        b.Load();
        // Gives the controller of the scene loaded last. A test that builds twice has to unload
        // the first scene before the second call.
        return *StatController::Instance();
    }
    std::string LastValue(const std::string& name) {
        auto calls = Calls("ABTest", "CustomEvent");
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->args["name"] == name) return it->args["value"].get<std::string>();
        return "<none>";
    }
};

TEST_F(StatControllerTest, EachCustomEventCarriesItsValueString) {
    StatController& s = Build();
    // Sets the current step that the patientsTreated event picks up further down as "stepID1017".
    s.SendStageStart(1017);
    struct Case {
        std::function<void()> send;
        const char* name;
        const char* value;
    };
    // The strings are compared character by character, including the missing "=" in "stepID1017".
    // Floats drop needless decimals: 44.f is written as "44", while 2.5f stays "2.5".
    std::vector<Case> cases = {
        {[&] { s.TutorialCustomEvent(1005, "first_nurse", 2); }, "tutorialStepCompleted", "stepID=1005;stepName=first_nurse;stage=2"},
        {[&] { s.TutorialReceptionDesk(); }, "tutorialStepCompleted", "stepID=1003;stepName=unlock_reception;stage=2"},
        {[&] { s.TutorialFirstBed(); }, "tutorialStepCompleted", "stepID=1004;stepName=bed101;stage=2"},
        {[&] { s.PatientTreatedCustomEvent("OR"); }, "patientsTreated", "playerMaxStage=3;patientstype=OR;stepID1017"},
        {[&] { s.AdCustomEvent(1.f, 44.f); }, "ad", "type=1;location=44"},
        {[&] { s.AdCustomEvent(0.f, 2.5f); }, "ad", "type=0;location=2.5"},
        {[&] { s.AdShownRVCustomEvent("boost_floor", "closed"); }, "ad_shown_rv",
         "playerMaxStage=3;placement=boost_floor;format=Reward;completionStatus=closed"},
        {[&] { s.SpendCustomEvent(1, 250, "staff_employ"); }, "transactionSpend",
         "playerMaxStage=3;currentType=1;spentAmount=250;transactionSystem=staff_employ"},
        {[&] { s.EarnCustomEvent(1, 40, "pickup"); }, "transactionEarn",
         "playerMaxStage=3;currentType=1;spentAmount=40;transactionSystem=pickup"},
    };
    for (auto& c : cases) {
        c.send();
        EXPECT_EQ(LastValue(c.name), c.value) << c.name;
    }
}

TEST_F(StatControllerTest, UpgradeTotalsAccumulateAndAreRestoredByTheNextController) {
    StatController& s = Build();
    s.UpgradeCustomEvent("player_speed", 1, 100);
    EXPECT_EQ(LastValue("upgrade"), "playerMaxStage=3;upgradeType=player_speed;upgradeRank=1;upgradeCost=100;totalupgradecost=100");
    // The total runs over different upgrade types: 100 for the speed plus 250 for the nurse makes
    // 350.
    s.UpgradeCustomEvent("nurse", 2, 250);
    EXPECT_EQ(LastValue("upgrade"), "playerMaxStage=3;upgradeType=nurse;upgradeRank=2;upgradeCost=250;totalupgradecost=350");
    EXPECT_EQ(engine::Prefs::GetInt("TotalUpgradeCost"), 350);
    s.SendStageStart(1009);

    // Only the preferences link the two controllers: the old scene is gone before the next is
    // built, so 350 and step 1009 must have been read back from storage.
    world().UnloadNow(*world().FindScene("H2"));
    StatController& next = Build();
    EXPECT_EQ(next.TotalUpgradeCost(), 350);
    EXPECT_EQ(next.CurrentStepID(), 1009);
    // Funnel and stage events go through the SDK helper to the services.
    EXPECT_EQ(Calls("GameAnalytics", "AddProgressionEvent").back().args["progression01"], "stage_1009");
}

TEST_F(StatControllerTest, RemoteReadsFallBackOnMissingOrMalformedRows) {
    StatController& s = Build();
    // No table loaded at all: every default.
    EXPECT_EQ(s.GetPlayerSpeedRemoteConfig(), 1);
    EXPECT_EQ(s.GetRvSpeedIntervalRemoteConfig(), 60);
    EXPECT_TRUE(s.GetUpgradeEnabledRemoteConfig());

    // The first row names the column types and is not a setting. "fast" and "1.5" are not whole
    // numbers, so those two reads give their defaults, 1 and 90, while "3" and "45" are taken as
    // they are.
    Halvern::Statics::DataBase::Parse<Halvern::Statics::RemoteConfig>(R"([{"id": "int", "key": "string", "value": "string"},
        {"id": 1, "key": "SPEED_PL", "value": "3"},
        {"id": 2, "key": "SPEED_ST", "value": "fast"},
        {"id": 3, "key": "RV_SPEED_INTERVAL", "value": "45"},
        {"id": 4, "key": "RV_MONEY_INTERVAL", "value": "1.5"},
        {"id": 5, "key": "UPGRADE_ENABLED", "value": "0"}])");
    EXPECT_EQ(s.GetPlayerSpeedRemoteConfig(), 3);
    EXPECT_EQ(s.GetNurseSpeedRemoteConfig(), 1);
    EXPECT_EQ(s.GetRvSpeedIntervalRemoteConfig(), 45);
    EXPECT_EQ(s.GetRvMoneyIntervalRemoteConfig(), 90);

    // Points at the row inside the loaded table, so a change to its value is what the next read
    // sees.
    auto* row = Halvern::Statics::DataBase::Get<Halvern::Statics::RemoteConfig>("UPGRADE_ENABLED");
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* value;
        bool enabled;
    };
    // A number enables upgrades only when it is 1, so "2" turns them off just as "0" does. Text
    // that is no number, such as "yes", falls back to the default, which is on.
    for (Case c : {Case{"0", false}, Case{"1", true}, Case{"2", false}, Case{"yes", true}, Case{"", true}}) {
        row->value = c.value;  // no cache: each read looks again
        EXPECT_EQ(s.GetUpgradeEnabledRemoteConfig(), c.enabled) << c.value;
    }
}

}  // namespace

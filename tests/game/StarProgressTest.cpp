#include <gtest/gtest.h>

#include <string>

#include "FloorFixture.h"
#include "corelib/core/KEvent.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/stars/UpdateLevelProgress.h"
#include "sdk/services/ads/AdsHelper.h"

namespace {

using engine::Prefs;
using hospital::UpdateLevelProgress;

// Thresholds 0, 10, 30 and rewards 0, 100, 300; the areas of star levels 2 and 3 wait hidden.
class StarProgressTest : public hospital::testing::FloorFixture {
protected:
    void TearDown() override {
        nx::corelib::KEvent::Global().Reset();
        FloorFixture::TearDown();
    }
    void Build(int level = 0, int stars = 0) {
        WriteResource("stars/Level", R"({"type": "engine.data.IntVariable", "fields": {"value": )" + std::to_string(level) + "}}");
        WriteResource("stars/Collected", R"({"type": "engine.data.IntVariable", "fields": {"value": )" + std::to_string(stars) + "}}");
        WriteResource("stars/Required", R"({"type": "hospital.ScriptableListInt", "fields": {"value": {"list": [0, 10, 30]}}})");
        WriteResource("stars/Reward", R"({"type": "hospital.ScriptableListInt", "fields": {"value": {"list": [0, 100, 300]}}})");
        const auto text = [](const char* id) {
            return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": null, "active": true, "components": [
                {"type": "engine.ui.RectTransform", "fields": {}}, {"type": "engine.ui.Text", "fields": {}}]})";
        };
        const auto area = [](const char* id, int zone) {
            return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": null, "active": false, "components": [
                {"type": "hospital.UnlockCameraDirect", "fields": {"_zoneNumber": )" + std::to_string(zone) + "}}]}";
        };
        BuildFloor(text("Require") + "," + text("StarLevel") + "," + text("Reward") + "," + area("Area2", 2) + "," + area("Area3", 3) + "," +
                   R"({"id": "panel", "name": "RewardPanel", "parent": null, "active": false, "components": []},
                   {"id": "stars", "name": "Stars", "parent": null, "active": true, "components": [
                     {"type": "hospital.AdController", "fields": {}},
                     {"type": "hospital.UpdateLevelProgress", "fields": {
                       "txtRequire": {"ref": "Require", "component": "engine.ui.Text"},
                       "txtStarLevel": {"ref": "StarLevel", "component": "engine.ui.Text"},
                       "txtMoneyReward": {"ref": "Reward", "component": "engine.ui.Text"},
                       "rewardBG": {"ref": "panel"}, "_levelRewardMultiplier": 3,
                       "unlockZones": [{"ref": "Area2", "component": "hospital.UnlockCameraDirect"},
                                       {"ref": "Area3", "component": "hospital.UnlockCameraDirect"}],
                       "currentLevel": {"asset": "stars/Level"}, "collectedStar": {"asset": "stars/Collected"},
                       "listStarRequired": {"asset": "stars/Required"}, "listStarReward": {"asset": "stars/Reward"}}}]})");
        Step(2);
    }
    UpdateLevelProgress& Bar() { return *UpdateLevelProgress::Instance(); }
    std::string TextOf(const char* name) { return Any(name)->GetComponent<engine::ui::Text>()->text(); }
    engine::Object* Any(const std::string& name) {
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    void Arrive(int n) {
        for (int i = 0; i < n; ++i) Bar().OnStarArrived();
    }
};

TEST_F(StarProgressTest, TenthStarRaisesTheLevelAndTheClaimPaysAndOpensTheArea) {
    Build();
    Arrive(9);
    EXPECT_EQ(TextOf("Require"), "9 / 10");
    EXPECT_EQ(TextOf("StarLevel"), "1");
    EXPECT_FALSE(Any("RewardPanel")->activeSelf());
    Arrive(1);
    EXPECT_EQ(TextOf("StarLevel"), "2");
    EXPECT_TRUE(Any("RewardPanel")->activeSelf());
    EXPECT_TRUE(Any("Area2")->activeSelf());
    EXPECT_FALSE(Any("Area3")->activeSelf());
    EXPECT_FALSE(pm().CanControl());
    Bar().OnClickClaim(1.f);
    EXPECT_EQ(pm().TotalMoney(), 100);
    EXPECT_FALSE(Any("RewardPanel")->activeSelf());
    EXPECT_TRUE(pm().CanControl());
    EXPECT_EQ(TextOf("Require"), "10 / 30");
}

TEST_F(StarProgressTest, TopLevelReadsMaxAndLevelsPassedAtOnceAllPayAndOpen) {
    Build(0, 9);
    Arrive(21);  // 30 stars: straight from level 1 to level 3
    EXPECT_EQ(TextOf("Require"), "MAX");
    EXPECT_EQ(TextOf("StarLevel"), "3");
    EXPECT_EQ(Bar().RewardMoney(), 400);
    EXPECT_TRUE(Any("Area2")->activeSelf());
    EXPECT_TRUE(Any("Area3")->activeSelf());
    Bar().OnClickClaim(1.f);
    EXPECT_EQ(pm().TotalMoney(), 400);
    EXPECT_EQ(Prefs::GetInt("1StarRewardedLevel", -1), 2);
}

TEST_F(StarProgressTest, ARewardPendingWhenTheSceneClosedComesBackOnTheNextVisit) {
    Prefs::SetInt("1StarRewardedLevel", 0);
    Build(1, 12);
    EXPECT_TRUE(Any("RewardPanel")->activeSelf());
    EXPECT_EQ(Bar().RewardMoney(), 100);
    Bar().OnClickClaim(1.f);
    EXPECT_EQ(Prefs::GetInt("1StarRewardedLevel", -1), 1);
}

TEST_F(StarProgressTest, DeclinedVideoPaysThePlainRewardAndAWatchedOneMultipliesIt) {
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        WriteResource("Halvern/BuildSetting", std::string(R"({"type": "Halvern.BuildSetting", "fields": {"_dev": true}})"));
        Prefs::DeleteAll();
        Build();
        Halvern::DudozaDed::Ads::AdsHelper::RewardedVideo::SetIsOnSkippedCheat(watched);
        Arrive(10);
        Bar().OnClickRvReward();
        EXPECT_EQ(pm().TotalMoney(), watched ? 300 : 100);
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
        engine::Resources::UnloadAll();
        nx::corelib::KEvent::Global().Reset();
    }
}

}  // namespace

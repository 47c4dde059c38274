/*
 * Drives the star progress bar with star arrivals and checks the labels, the pending reward, the
 * opened areas and the animations that follow. The fixture writes the level and the star count as
 * assets, lays out a scene that refers to them and then calls the bar directly. Reaching a
 * threshold raises the level, shows the reward panel and takes control from the player; a claim
 * pays the money and gives control back. The level last paid for is kept in the preferences, so a
 * scene built over saved values resumes from them.
 */
#include <gtest/gtest.h>

#include <string>

#include "FloorFixture.h"
#include "corelib/core/KEvent.h"
#include "engine/io/Prefs.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stars/UpdateLevelProgress.h"
#include "sdk/services/ads/AdsHelper.h"

namespace {

using engine::Prefs;
using hospital::UpdateLevelProgress;

// Thresholds 0, 10, 30 and rewards 0, 100, 300; the areas of star levels 2 and 3 wait hidden.
class StarProgressTest : public hospital::testing::FloorFixture {
protected:
    // The event hub is global and outlives the scene, so its listeners are cleared before the base
    // fixture takes the world down; otherwise they would carry over into the next test.
    void TearDown() override {
        nx::corelib::KEvent::Global().Reset();
        FloorFixture::TearDown();
    }
    // `objects` and `fields` add scene objects and bar fields (each list led by a comma).
    void Build(int level = 0, int stars = 0, const std::string& objects = "", const std::string& fields = "") {
        // The assets have to exist before BuildFloor, because the bar's fields name them by path.
        // The level counts from 0 while the label counts from 1, so level 1 reads "2".
        WriteResource("stars/Level", R"({"type": "engine.data.IntVariable", "fields": {"value": )" + std::to_string(level) + "}}");
        WriteResource("stars/Collected", R"({"type": "engine.data.IntVariable", "fields": {"value": )" + std::to_string(stars) + "}}");
        WriteResource("stars/Required", R"({"type": "hospital.ScriptableListInt", "fields": {"value": {"list": [0, 10, 30]}}})");
        WriteResource("stars/Reward", R"({"type": "hospital.ScriptableListInt", "fields": {"value": {"list": [0, 100, 300]}}})");
        const auto text = [](const char* id) {
            return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": null, "active": true, "components": [
                {"type": "engine.ui.RectTransform", "fields": {}}, {"type": "engine.ui.Text", "fields": {}}]})";
        };
        // Areas start inactive, so one that is found active must have been opened during the test.
        const auto area = [](const char* id, int zone) {
            return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": null, "active": false, "components": [
                {"type": "hospital.UnlockCameraDirect", "fields": {"_zoneNumber": )" + std::to_string(zone) + "}}]}";
        };
        // The extra objects land between the areas and the panel, the extra fields at the end of
        // the bar's own field list. Both may be empty, which leaves the JSON valid.
        BuildFloor(text("Require") + "," + text("StarLevel") + "," + text("Reward") + "," + area("Area2", 2) + "," + area("Area3", 3) + objects + "," +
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
                       "listStarRequired": {"asset": "stars/Required"}, "listStarReward": {"asset": "stars/Reward"})" + fields + "}}]}");
        Step(2);
    }
    UpdateLevelProgress& Bar() { return *UpdateLevelProgress::Instance(); }
    std::string TextOf(const char* name) { return Any(name)->GetComponent<engine::ui::Text>()->text(); }
    // Goes through the whole object list by name because the panel, the areas and the signs can be
    // inactive when looked up. The first match wins, and callers use the result unchecked, so the
    // name must exist in the built scene.
    engine::Object* Any(const std::string& name) {
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    // No frame runs between the calls, so texts and active flags checked right afterwards must
    // have been updated inside them.
    void Arrive(int n) {
        for (int i = 0; i < n; ++i) Bar().OnStarArrived();
    }
};

TEST_F(StarProgressTest, TenthStarRaisesTheLevelAndTheClaimPaysAndOpensTheArea) {
    Build();
    // Nine stars stay one short of threshold 10, so neither the label nor the panel may move yet.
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
    // A factor of 1 pays the reward for star level 2 as it stands: 100 * 1.
    Bar().OnClickClaim(1.f);
    EXPECT_EQ(pm().TotalMoney(), 100);
    EXPECT_FALSE(Any("RewardPanel")->activeSelf());
    EXPECT_TRUE(pm().CanControl());
    // Stars are not used up by a level: the count stays at 10 and only the target moves on, giving
    // "10 / 30" and not "0 / 20".
    EXPECT_EQ(TextOf("Require"), "10 / 30");
}

TEST_F(StarProgressTest, TopLevelReadsMaxAndLevelsPassedAtOnceAllPayAndOpen) {
    Build(0, 9);
    // The first call makes 10 stars and the last makes 30, with no claim in between, so the
    // rewards of both levels add up: 100 + 300 = 400.
    Arrive(21);  // 30 stars: straight from level 1 to level 3
    EXPECT_EQ(TextOf("Require"), "MAX");
    EXPECT_EQ(TextOf("StarLevel"), "3");
    EXPECT_EQ(Bar().RewardMoney(), 400);
    EXPECT_TRUE(Any("Area2")->activeSelf());
    EXPECT_TRUE(Any("Area3")->activeSelf());
    Bar().OnClickClaim(1.f);
    EXPECT_EQ(pm().TotalMoney(), 400);
    // The saved level counts from 0, so 2 is star level 3 and a single claim settles both rewards.
    EXPECT_EQ(Prefs::GetInt("1StarRewardedLevel", -1), 2);
}

TEST_F(StarProgressTest, ARewardPendingWhenTheSceneClosedComesBackOnTheNextVisit) {
    // Must be saved before Build. The paid level 0 lies behind the current level 1, so reward 1 of
    // the list, 100, is still owed although no star arrives in this test.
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
        // Without this the second round would find level 1 already marked as paid by the first.
        Prefs::DeleteAll();
        Build();
        // With the cheat on, the video counts as watched and pays 100 * 3 = 300, using the
        // multiplier set in Build. With it off the player still gets the plain 100.
        Halvern::DudozaDed::Ads::AdsHelper::RewardedVideo::SetIsOnSkippedCheat(watched);
        Arrive(10);
        Bar().OnClickRvReward();
        EXPECT_EQ(pm().TotalMoney(), watched ? 300 : 100);
        // Clears the scene by hand because both rounds share one test; a second Build would
        // otherwise put another bar beside the first.
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
        // The level and the star count live in loaded assets, so these are dropped to let the next
        // Build start from its own files at 0.
        engine::Resources::UnloadAll();
        nx::corelib::KEvent::Global().Reset();
    }
}

// The bar's looks: a fill image, the star label, two label images and two locked signs (star
// levels 2 and 3), with sprites for the hospital's look.
TEST_F(StarProgressTest, TheFillEasesTheLabelPunchesThePanelGrowsAndTheNextSignShows) {
    for (const char* name : {"FillPR", "PR", "DK"})
        WriteResource(std::string("stars/") + name, R"({"type": "engine.Sprite", "fields": {"rect": [0, 0, 8, 8]}})");
    // The extra components follow the RectTransform in the same list, so a non-empty string has to
    // begin with a comma.
    const auto ui = [](const char* id, const char* extra, bool active = true) {
        return std::string(R"(, {"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": null, "active": )" +
               (active ? "true" : "false") + R"(, "components": [{"type": "engine.ui.RectTransform", "fields": {}})" + extra + "]}";
    };
    const std::string image = R"(, {"type": "engine.ui.Image", "fields": {"fillAmount": 0}})";
    const auto sign = [](int zone) {
        return std::string(R"(, {"type": "hospital.LockedZone", "fields": {"_zoneNumber": )") + std::to_string(zone) + "}}";
    };
    // Both signs start hidden, so a visible one was switched on by the bar. At level 0 that is the
    // sign of zone 1, at level 1 the sign of zone 2.
    Build(0, 0, ui("Fill", image.c_str()) + ui("Label", "") + ui("Label1", image.c_str()) + ui("Label2", image.c_str()) +
                    ui("Sign1", sign(1).c_str(), false) + ui("Sign2", sign(2).c_str(), false),
          R"(, "imgFill": {"ref": "Fill", "component": "engine.ui.Image"}, "label": {"ref": "Label", "component": "engine.Transform"},
              "imgLabel1": {"ref": "Label1", "component": "engine.ui.Image"}, "imgLabel2": {"ref": "Label2", "component": "engine.ui.Image"},
              "sprFillPR": {"asset": "stars/FillPR"}, "sprPR": {"asset": "stars/PR"}, "sprDK": {"asset": "stars/DK"},
              "punchStrength": [0.5, 0.5, 0], "duration": 0.4,
              "lockedZones": [{"ref": "Sign1", "component": "hospital.LockedZone"}, {"ref": "Sign2", "component": "hospital.LockedZone"}])");
    auto* fill = Any("Fill")->GetComponent<engine::ui::Image>();
    auto& label = Any("Label")->transform();
    auto& next = Any("Sign1")->transform();
    EXPECT_TRUE(Any("Sign1")->activeSelf());  // the sign of the next level
    EXPECT_FALSE(Any("Sign2")->activeSelf());
    Run(0.5);
    EXPECT_GT(next.localScale().x, 0.f);
    EXPECT_LT(next.localScale().x, 1.f);  // still growing over its second
    Run(0.6);
    EXPECT_FLOAT_EQ(next.localScale().x, 1.f);

    Arrive(5);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.f);  // eased, not set
    Step(3);
    EXPECT_NE(label.localScale().x, 1.f);  // punched by the arrival
    // Three frames plus 0.45 s is about half of the fill's second, so the value must lie strictly
    // between 0 and its goal of 0.5.
    Run(0.45);
    const float half = fill->fillAmount();
    EXPECT_GT(half, 0.f);
    EXPECT_LT(half, 0.5f);
    Run(0.6);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);  // 5 of 10 after its second
    EXPECT_FLOAT_EQ(label.localScale().x, 1.f);

    // Many stars at once punch the label again from rest, never further.
    Arrive(3);
    Step(3);
    // The rest scale 1 plus the punch strength 0.5 gives the limit 1.5. Three punches stacked on
    // each other could exceed it; the small margin only absorbs rounding.
    EXPECT_LE(label.localScale().x, 1.5f + 1e-4f);
    Run(0.5);
    EXPECT_FLOAT_EQ(label.localScale().x, 1.f);

    Arrive(2);  // level 2: the panel grows from nothing over a quarter second
    auto& panel = Any("RewardPanel")->transform();
    EXPECT_TRUE(Any("RewardPanel")->activeSelf());
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.f);
    // Six frames are about 0.1 s of the 0.25 s growth; the 0.2 s that follow carry it past the
    // end.
    Step(6);
    EXPECT_GT(panel.localScale().x, 0.f);
    EXPECT_LT(panel.localScale().x, 1.f);
    Run(0.2);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.f);
    EXPECT_FALSE(Any("Sign1")->activeSelf());
    EXPECT_TRUE(Any("Sign2")->activeSelf());
    Run(1.1);
    // The fill is the share of the full threshold, 10 of 30. Measured from the previous threshold
    // it would be 0 here.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 10.f / 30.f);

    // Called directly, since only the choice of sprites matters here. Loading a path again yields
    // the same object, so comparing pointers is enough.
    Bar().OnLevelIndexChanged(1);
    EXPECT_EQ(fill->sprite(), engine::Resources::Load<engine::Sprite>("stars/FillPR"));
    EXPECT_EQ(Any("Label1")->GetComponent<engine::ui::Image>()->sprite(), engine::Resources::Load<engine::Sprite>("stars/PR"));
    EXPECT_EQ(Any("Label2")->GetComponent<engine::ui::Image>()->sprite(), engine::Resources::Load<engine::Sprite>("stars/DK"));
}

}  // namespace

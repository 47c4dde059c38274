/*
 * Checks the figures a player sees and pays: whole bills from money settings, upgrade multipliers
 * from level tables, short money strings, and the onboarding hint that depends on the hospital
 * number. The manager tests write JSON resources first where they need them, then build a scene
 * and call Load, because the managers read their references when the scene wakes. After that they
 * change the shared data in place and ask the manager again, so the results also show whether it
 * follows later changes. The two text formatters are static and need no scene; they run through
 * tables of inputs and expected strings.
 */
#include <gtest/gtest.h>

#include "engine/data/IntVariable.h"
#include "engine/scene/Resources.h"
#include "game/data/MoneyData.h"
#include "game/hud/UIManager.h"
#include "game/managers/MoneyManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/utilities/MathUtil.h"
#include "GameFixture.h"
#include "TestScenes.h"

namespace {

using engine::testing::SceneBuilder;
using hospital::MoneyManager;
using hospital::UpgradeManager;

class EconomyTest : public hospital::testing::GameFixture {};

TEST_F(EconomyTest, PaymentsBecomeWholeBills) {
    SceneBuilder b(world(), "H1");
    auto& mm = b.With<MoneyManager>(b.Add("MoneyManager"));
    b.Load();
    hospital::MoneyData data;
    data.PerBill = 100;
    data.Reception = 250;
    data.Basic_Min = 99;
    data.Basic_Max = 1000;
    data.ER_Min = 150;
    data.ER_Max = 399;
    data.StartMoney = 0;
    data.PharmacyMoney = -250;
    // The manager works from this object by pointer, so it must outlive the queries below. Amounts
    // are divided by PerBill in integers: 250 / 100 gives 2 bills, and 99 / 100 gives 0.
    mm.SetMoneyData(&data);
    EXPECT_EQ(mm.MoneyPerBill(), 100);
    EXPECT_EQ(mm.ReceptionMoney(), 2);
    EXPECT_EQ(mm.BasicMoneyMin(), 0);
    EXPECT_EQ(mm.BasicMoneyMax(), 10);
    EXPECT_EQ(mm.ERMoneyMin(), 1);
    EXPECT_EQ(mm.ERMoneyMax(), 3);
    EXPECT_EQ(mm.StartMoney(), 0);
    EXPECT_EQ(mm.PharmacyMoney(), -2);  // truncates toward zero
    // Changed without a second SetMoneyData call, so the bills are worked out at each query. A
    // bill size of zero yields 0 bills instead of a division by zero.
    data.PerBill = 0;
    EXPECT_EQ(mm.ReceptionMoney(), 0);
    EXPECT_EQ(mm.MoneyToBill(500), 0);
}

TEST_F(EconomyTest, MultipliersFollowTheLevelsAndFallBackToTheFirstEntry) {
    // The level is an index into the table: level 1 in [1.0, 1.5, 2.0] picks 1.5, level 0 picks
    // 1.0.
    WriteResource("up/Speed", R"({"type": "engine.data.IntVariable", "fields": {"value": 1}})");
    WriteResource("up/Heal", R"({"type": "engine.data.IntVariable", "fields": {"value": 0}})");
    WriteResource("up/SpeedTable", R"({"type": "hospital.ScriptableListFloat", "fields": {"value": {"list": [1.0, 1.5, 2.0]}}})");
    WriteResource("up/Empty", R"({"type": "hospital.ScriptableListFloat", "fields": {"value": {"list": []}}})");
    SceneBuilder b(world(), "H1");
    ASSERT_TRUE(b.AddJson(R"({"objects": [{"id": "u", "name": "UpgradeManager", "parent": null, "active": true,
        "components": [{"type": "hospital.UpgradeManager", "fields": {
          "curLvSpeed": {"asset": "up/Speed"}, "lvSpeedData": {"asset": "up/SpeedTable"},
          "curLvSpeedStaff": {"asset": "up/Speed"}, "lvSpeedDataStaff": {"asset": "up/Empty"},
          "curLvTreatmentSpeed": {"asset": "up/Heal"}, "lvTreatmentSpeedData": {"asset": "up/SpeedTable"}}}]}]})"));
    b.Load();
    UpgradeManager& um = *UpgradeManager::Instance();
    EXPECT_FLOAT_EQ(um.MoveSpeedMultiplier(), 1.5f);  // computed at wake
    EXPECT_FLOAT_EQ(um.StaffMoveSpeedMultiplier(), 1.f);  // an empty table gives 1
    EXPECT_FLOAT_EQ(um.StaffTreatmentSpeedMultiplier(), 1.f);  // no table at all
    EXPECT_FLOAT_EQ(um.IncomeMultiplier(), 1.f);

    auto* speed = engine::Resources::Load<engine::IntVariable>("up/Speed");
    struct Case {
        int level;
        float multiplier;
    };
    // The order matters at both ends. Starting with level 2 moves the multiplier away from its
    // wake value, and finishing on level 1 leaves 1.5 behind for the disabled check. Indexes
    // outside 0 to 2 give 1 and must not read past the table.
    for (Case c : {Case{2, 2.f}, Case{3, 1.f} /* one past the end */, Case{-1, 1.f}, Case{0, 1.f}, Case{1, 1.5f}}) {
        SCOPED_TRACE(c.level);
        speed->SetValue(c.level);
        EXPECT_FLOAT_EQ(um.MoveSpeedMultiplier(), c.multiplier);
    }
    EXPECT_FLOAT_EQ(um.TreatmentSpeedMultiplier(), 1.f);

    // Disabled, it stops following.
    um.SetEnabled(false);
    // Level 2 would give 2.0 if the manager still listened, so the unchanged 1.5 proves that the
    // last value is kept.
    speed->SetValue(2);
    EXPECT_FLOAT_EQ(um.MoveSpeedMultiplier(), 1.5f);
}

TEST_F(EconomyTest, MoneyTextUsesKAndMWithTwoDecimals) {
    struct Case {
        int money;
        const char* text;
    };
    // The unit is chosen before rounding: 999999 is still below a million, so it is divided by
    // 1000 to 999.999 and prints as 1000.00K. From 1000000000 on the tested text is empty.
    for (Case c : {Case{0, "0"}, Case{523, "523"}, Case{999, "999"}, Case{1000, "1.00K"}, Case{1234, "1.23K"},
                   Case{999999, "1000.00K"}, Case{1000000, "1.00M"}, Case{2500000, "2.50M"}, Case{999999999, "1000.00M"},
                   Case{1000000000, ""}}) {
        EXPECT_EQ(hospital::UIManager::MoneyText(c.money), c.text) << c.money;
    }
}

TEST_F(EconomyTest, NiceCashGroupsByThousands) {
    struct Case {
        int cash;
        const char* text;
    };
    // Thousands carry one decimal, millions and billions two. The unit goes by magnitude and the
    // sign is kept, so -1500 becomes -1.5k while -42 stays plain.
    for (Case c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1500, "1.5k"}, Case{999999, "1000.0k"},
                   Case{2500000, "2.50m"}, Case{1000000000, "1.00b"}, Case{-1500, "-1.5k"}, Case{-42, "-42"}}) {
        EXPECT_EQ(hospital::MathUtil::NiceCash(c.cash), c.text) << c.cash;
    }
}

TEST_F(EconomyTest, OnboardingHintsShowOnlyInTheFirstHospital) {
    WriteResource("anim/Transition", hospital::testing::TransitionController());
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        WriteResource("levels/H" + std::to_string(n), hospital::testing::LevelData(n));
        SceneBuilder b(world(), "H" + std::to_string(n));
        // The raw string is cut around the number so that the level asset resolves to levels/H1 or
        // levels/H2. The hint's Text starts disabled, so it can become enabled only through the
        // display call.
        ASSERT_TRUE(b.AddJson(R"({"objects": [
            {"id": "level", "name": "LevelManager", "parent": null, "active": true, "components": [{"type": "hospital.LevelManager",
              "fields": {"_currentLevelData": {"asset": "levels/H)" + std::to_string(n) + R"("}}}]},
            {"id": "hint", "name": "Hint", "parent": null, "active": true, "components": [{"type": "engine.ui.Text", "enabled": false, "fields": {}}]},
            {"id": "ui", "name": "UIManager", "parent": null, "active": true, "components": [{"type": "hospital.UIManager",
              "fields": {"_onboardingText": {"ref": "hint", "component": "engine.ui.Text"}}}]}]})"));
        engine::Scene& scene = b.Load();
        auto* hint = world().Find("Hint")->GetComponent<engine::ui::Text>();
        hospital::UIManager::Instance()->DisplayOnboardingText("Treat the patient");
        EXPECT_EQ(hint->enabled(), n == 1);
        EXPECT_EQ(hint->text(), n == 1 ? "Treat the patient" : "");
        // Switched on by hand because in the second hospital the hint was never shown; otherwise
        // the hide call would have nothing to turn off.
        hint->SetEnabled(true);
        hospital::UIManager::Instance()->HideOnboardingText();
        EXPECT_FALSE(hint->enabled());
        // Both passes use the same object names and the managers' Instance, so the first scene has
        // to go before the second is loaded.
        world().UnloadNow(scene);
    }
}

}  // namespace

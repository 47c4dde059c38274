/*
 * Checks the guidance a new player gets: the starting money with the arrow that leads to it, the
 * reception's own arrow, and a settings switch that shows a stored value. The saved values outlive
 * the scene, so a test can destroy the floor and build it again to act out a restart, then compare
 * what was saved with what is shown. The arrow template and its pool are prepared in SetUp,
 * because building the floor reads them.
 */
#include <gtest/gtest.h>

#include <string>

#include "FloorFixture.h"
#include "FlowScene.h"
#include "engine/io/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/ArrowManager.h"
#include "game/hud/ArrowObject.h"
#include "game/managers/SettingsManager.h"
#include "game/ui/SettingsToggle.h"
#include "game/zones/MoneyStackBegin.h"
#include "game/zones/ReceptionAI.h"

namespace {

using engine::Prefs;
using namespace hospital::testing;

class OnboardingTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        WriteResource("templates/Arrow", R"({"template": true, "objects": [{"id": "r", "name": "Arrow", "parent": null,
            "active": true, "components": [{"type": "hospital.ArrowObject", "fields": {}}]}]})");
        // Starts with a comma because it is spliced in after the pools the fixture already lists.
        _extraPools = R"(, {"Object": {"asset": "templates/Arrow"}, "Amount": 2})";
    }
    // The starting stack (100 money = 10 bills of 10) on "Start", its zone at (0, 4); the first
    // unlock "FirstUnlock" hidden until the stack is collected.
    void Build() {
        // The stack uses its own transform both as parent and as its single slot. The zone refers
        // to it as hospital.MoneyStack although the component is a MoneyStackBegin, so the
        // reference has to resolve through the base class. The zone's local z of -4 under "Start"
        // at z = 8 puts it at z = 4.
        const std::string stack = Object("start", "Start", "", P(0, 0, 8), "") + "," +
            Object("startRoot", "StackRoot", "start", P(0, 0, 0), "") + "," +
            Object("startStack", "MoneyStack", "startRoot", P(0, 0, 0),
                   R"({"type": "hospital.MoneyStackBegin", "fields": {"_stackParent": )" + Ref("startStack", "engine.Transform") +
                       R"(, "_stackSlots": [)" + Ref("startStack", "engine.Transform") + R"(], "_firstUnlock": )" + Ref("first") +
                       R"(, "_firstObjectUnlockZone": )" + Ref("first", "engine.Transform") + "}}") + "," +
            Object("startZone", "MoneyZone", "start", P(0, 0, -4),
                   R"({"type": "hospital.MoneyZone", "fields": {"_zoneObject": )" + Ref("startZoneVol") + R"(, "_zoneCollider": )" +
                       Ref("startZoneVol", "hospital.ZoneCollider") + R"(, "_moneyStack": )" + Ref("startStack", "hospital.MoneyStack") + "}}") + "," +
            Object("startZoneVol", "Volume", "startZone", P(0, 0, 0),
                   R"({"type": "engine.BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}}, {"type": "hospital.ZoneCollider", "fields": {}})",
                   "Zone") + "," +
            Object("first", "FirstUnlock", "", P(5, 0, 5), "", "Default", false) + "," +
            Object("am", "ArrowManager", "", P(0, 0, 0), R"({"type": "hospital.ArrowManager", "fields": {}})");
        BuildFloor(stack);
        // Clear of the zone, whose volume is 2 wide and so spans z = 3 to 5; otherwise the
        // collection would begin before the test does.
        Doc().transform().SetPosition({0, 0, -4});
        Step(2);
    }
    hospital::MoneyStackBegin& Begin() {
        return *world().Find("/Start/StackRoot/MoneyStack")->GetComponent<hospital::MoneyStackBegin>();
    }
    // Destroys every object but leaves the saved values alone, so the floor built next starts as a
    // new launch would. References taken before the call are no longer valid, which is why the
    // tests ask Begin() again.
    void Restart() {
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
        Build();
    }
};

TEST_F(OnboardingTest, TheStartMoneyIsPaidOnceEvenWhenTheCollectionIsCutShort) {
    Build();
    EXPECT_EQ(Begin().Count(), 10);  // laid out at once
    // The whole start money is saved before any of it is collected, so a restart finds it under
    // the key.
    EXPECT_EQ(Prefs::GetInt("1BeginMoneyStack", -1), 100);
    EXPECT_EQ(hospital::ArrowManager::Instance()->CurrentArrow()->ObjPointingAt(), &Begin().transform());

    // The doctor steps in and out: a chain has started and empties the stack.
    Doc().transform().SetPosition({0, 0, 4});
    // 17 frames are a little under 0.3 s: long enough for some bills to be paid, too short for all
    // ten. The checks for money and left being above 0 depend on this number.
    Step(17);
    Restart();  // cut short, as a kill would
    const double money = pm().Money();
    const int left = Prefs::GetInt("1BeginMoneyStack", -1);
    // Whatever the moment of the cut, each bill is either in the player's money or still in the
    // stack: with 3 paid it is 30 + 70.
    EXPECT_EQ(money + left, 100.0);
    EXPECT_GT(money, 0.0);
    EXPECT_GT(left, 0);
    Doc().transform().SetPosition({0, 0, 4});
    Run(4);
    EXPECT_EQ(pm().Money(), 100.0);
    EXPECT_EQ(Prefs::GetInt("1BeginMoneyStack", -1), 0);
    EXPECT_TRUE(Begin().Collected());
    EXPECT_TRUE(world().Find("/FirstUnlock") != nullptr);  // shown
    EXPECT_EQ(hospital::ArrowManager::Instance()->CurrentArrow()->ObjPointingAt(), &world().Find("/FirstUnlock")->transform());

    // Once collected it stays empty.
    Restart();
    // The saved 0 means collected, unlike a missing key, which means the start money was never
    // laid out. If the two were treated alike, each launch would pay another 100.
    EXPECT_EQ(Begin().Count(), 0);
    EXPECT_EQ(pm().Money(), 100.0);
}

TEST_F(OnboardingTest, TheReceptionsOwnArrowComesAndGoes) {
    BuildFloor(R"({"id": "ai", "name": "ReceptionAI", "parent": null, "active": true, "components": [
        {"type": "hospital.ReceptionAI", "fields": {"_zoneTransform": {"ref": "ai", "component": "engine.Transform"}}}]},
        {"id": "am", "name": "ArrowManager", "parent": null, "active": true, "components": [{"type": "hospital.ArrowManager", "fields": {}}]})");
    auto& ai = *world().Find("/ReceptionAI")->GetComponent<hospital::ReceptionAI>();
    auto& arrows = *hospital::ArrowManager::Instance();
    // Compared as a difference, so the test does not depend on how many arrows the manager starts
    // with.
    const int before = arrows.OptionalCount();
    ai.DisplayOnboarding();
    ASSERT_NE(ai.OnboardingArrow(), nullptr);
    EXPECT_EQ(arrows.OptionalCount(), before + 1);
    ai.RemoveOnboarding();
    ai.RemoveOnboarding();  // nothing more to remove
    EXPECT_EQ(ai.OnboardingArrow(), nullptr);
    // Back to the starting count and not below it: the second removal must not take an arrow that
    // belongs to someone else.
    EXPECT_EQ(arrows.OptionalCount(), before);
}

TEST_F(OnboardingTest, ASwitchShowsTheStoredSettingAndIgnoresClicksWhileItSlides) {
    // Stored before the floor is built, because the manager and the switch both read it when they
    // start.
    Prefs::SetInt("HapticOn", 0);
    BuildFloor(R"({"id": "sw", "name": "HapticSwitch", "parent": null, "active": true, "components": [
        {"type": "engine.ui.RectTransform"},
        {"type": "hospital.SettingsToggle", "fields": {"_toggleType": 2, "_circle": {"ref": "knob", "component": "engine.ui.RectTransform"}}}]},
      {"id": "knob", "name": "Knob", "parent": "sw", "active": true, "components": [
        {"type": "engine.ui.RectTransform", "fields": {"anchoredPosition": [30, 0]}}]})");
    auto& toggle = *world().Find("/HapticSwitch")->GetComponent<hospital::SettingsToggle>();
    auto& knob = *world().Find("/HapticSwitch/Knob")->GetComponent<engine::ui::RectTransform>();
    auto* settings = hospital::SettingsManager::Instance();
    // The knob is placed at x = 30, the on side, and needs this time to slide to -30.
    Run(0.2);
    EXPECT_FALSE(toggle.IsOn());  // slid to off without touching the setting
    EXPECT_FLOAT_EQ(knob.anchoredPosition().x, -30.f);
    EXPECT_FALSE(settings->IsHapticOn());  // the manager read the same key
    EXPECT_EQ(Prefs::GetInt("HapticOn", -1), 0);

    // Both clicks come before a frame has run, so the first slide is still under way. If the
    // second one counted too, the switch would end up off again and the checks for on would fail.
    toggle.ToggleButton();
    toggle.ToggleButton();  // while sliding: ignored
    Run(0.2);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(settings->IsHapticOn());
    EXPECT_EQ(Prefs::GetInt("HapticOn", -1), 1);
    EXPECT_FLOAT_EQ(knob.anchoredPosition().x, 30.f);
}

}  // namespace

/*
 * Covers four small components one at a time: a button that shrinks under a press, a row of rating
 * stars, a decor animation switched by triggers, and hooks that raise events by name. Each test
 * builds its own scene, calls the component directly and reads the visible result, stepping frames
 * only where an animation needs time.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "corelib/core/KEvent.h"
#include "engine/anim/Animator.h"
#include "engine/ui/PointerEventData.h"
#include "game/common/DispatchUtils.h"
#include "game/ui/ButtonAnimation.h"
#include "game/ui/DecorAnimControl.h"
#include "game/ui/RateUsControl.h"

namespace {

using engine::testing::SceneBuilder;

class SmallUiTest : public hospital::testing::GameFixture {};

TEST_F(SmallUiTest, AButtonShrinksWhilePressedOnlyWhenItCanBePressed) {
    SceneBuilder b(world(), "UI");
    ASSERT_TRUE(b.AddJson(R"({"objects": [
      {"id": "on", "name": "On", "parent": null, "active": true, "components": [{"type": "engine.ui.RectTransform"},
        {"type": "engine.ui.Image"}, {"type": "engine.ui.Button"}, {"type": "hospital.ButtonAnimation", "fields": {}}]},
      {"id": "off", "name": "Off", "parent": null, "active": true, "components": [{"type": "engine.ui.RectTransform"},
        {"type": "engine.ui.Image"}, {"type": "engine.ui.Button", "fields": {"interactable": false}},
        {"type": "hospital.ButtonAnimation", "fields": {}}]},
      {"id": "bare", "name": "Bare", "parent": null, "active": true, "components": [{"type": "engine.ui.RectTransform"},
        {"type": "hospital.ButtonAnimation", "fields": {}}]},
      {"id": "free", "name": "Free", "parent": null, "active": true, "components": [{"type": "engine.ui.RectTransform"},
        {"type": "hospital.ButtonAnimation", "fields": {"_depensOnInteactability": false}}]}]})"));
    b.Load();
    engine::ui::PointerEventData press;
    struct Case {
        const char* path;
        float pressed;
    };
    // Off has a button that is not interactable and Bare has no button, so both keep their size.
    // Free has no button either, but its _depensOnInteactability is false, so it shrinks to 0.9
    // all the same.
    for (Case c : {Case{"/On", 0.9f}, Case{"/Off", 1.f}, Case{"/Bare", 1.f}, Case{"/Free", 0.9f}}) {
        SCOPED_TRACE(c.path);
        auto* o = world().Find(c.path);
        o->GetComponent<hospital::ButtonAnimation>()->OnPointerDown(press);
        // Six frames must be enough for the shrink to end and twenty for the way back; a slower
        // animation would miss the 1e-4 tolerance.
        Step(6);
        EXPECT_NEAR(o->transform().localScale().x, c.pressed, 1e-4f);
        o->GetComponent<hospital::ButtonAnimation>()->OnPointerUp(press);
        Step(20);
        EXPECT_NEAR(o->transform().localScale().x, 1.f, 1e-4f);
    }
}

TEST_F(SmallUiTest, StarsShowUpToTheClickedOne) {
    std::string stars, refs;
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        // References are joined with a comma from the second one on, while every star object
        // begins with a comma because it follows the parent object in the list.
        refs += std::string(i ? ", " : "") + R"({"ref": "s)" + n + R"("})";
        stars += R"(, {"id": "s)" + n + R"(", "name": "S)" + n + R"(", "parent": "p", "active": true, "components": []})";
    }
    SceneBuilder b(world(), "Rate");
    ASSERT_TRUE(b.AddJson(R"({"objects": [{"id": "p", "name": "Rate", "parent": null, "active": true, "components": [
        {"type": "hospital.RateUsControl", "fields": {"_starButtonsOn": [)" + refs + "]}}]}" + stars + "]}"));
    b.Load();
    auto& control = *world().Find("/Rate")->GetComponent<hospital::RateUsControl>();
    std::vector<engine::Object*> on;
    // Collected while all the stars are still active. Find does not return inactive objects, so a
    // lookup after a click would miss the hidden ones.
    for (int i = 0; i < 5; ++i) on.push_back(world().Find("/Rate/S" + std::to_string(i)));
    // The order turns stars off as well as on: 3 then 0 clears the row, and 9 then 1 leaves only
    // the first. 9 is more than the five stars and must light them all without going past the end.
    for (int num : {3, 0, 5, 9, 1}) {
        SCOPED_TRACE(num);
        control.StarClick(num);
        // For 3, indexes 0, 1 and 2 are on while 3 and 4 are off.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(on[static_cast<std::size_t>(i)]->activeSelf(), i < num) << i;
    }
}

TEST_F(SmallUiTest, DecorStartsOnceUntilItFinishes) {
    // The transitions start from any state, so a trigger left waiting would take effect wherever
    // the animator is by then. Both states loop, so only a trigger moves it from one to the other.
    WriteResource("anim/Decor", R"({"type": "engine.AnimatorController", "fields": {"parameters": [
        {"name": "treatmentStart", "type": "Trigger"}, {"name": "treatmentFinished", "type": "Trigger"}],
      "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
        {"name": "Play", "length": 1, "loop": true}], "anyStateTransitions": [
        {"to": "Play", "conditions": [{"parameter": "treatmentStart", "mode": "If"}]},
        {"to": "Idle", "conditions": [{"parameter": "treatmentFinished", "mode": "If"}]}]}]}})");
    SceneBuilder b(world(), "Ward");
    ASSERT_TRUE(b.AddJson(R"({"objects": [{"id": "d", "name": "Decor", "parent": null, "active": true, "components": [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "anim/Decor"}}},
        {"type": "hospital.DecorAnimControl", "fields": {"_anim": {"ref": "d", "component": "engine.Animator"}}}]}]})"));
    b.Load();
    auto& decor = *world().Find("/Decor")->GetComponent<hospital::DecorAnimControl>();
    auto& anim = *world().Find("/Decor")->GetComponent<engine::Animator>();
    decor.StartTreatment();
    // Gives the animator time to use up the trigger and enter Play; the check after the second
    // start relies on the first trigger being gone.
    Step(2);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName("Play"));
    decor.StartTreatment();  // already treating: no second trigger waits
    // Read before another frame runs, since a step could use up a waiting trigger and hide it.
    EXPECT_FALSE(anim.GetBool("treatmentStart"));
    decor.FinishTreatment();
    Step(2);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(decor.IsTreating());
}

TEST_F(SmallUiTest, DispatchHooksRaiseEventsOnTheBus) {
    SceneBuilder b(world(), "Hooks");
    auto& hooks = b.With<hospital::DispatchUtils>(b.Add("Hooks"));
    b.Load();
    int heard = 0;
    auto handler = engine::Delegate<void()>([&] { ++heard; });
    nx::corelib::KEvent::AddListener("OnLevelSceneLoaded", handler);
    hooks.DispatchEvent("OnLevelSceneLoaded");
    // This name has no listener, so a count that stays at 1 shows that events are matched by name.
    hooks.DispatchEvent("SomethingElse");
    EXPECT_EQ(heard, 1);
    // The bus outlives this test and the handler captures a local counter, so it must be taken off
    // before the counter goes out of scope.
    nx::corelib::KEvent::RemoveListener("OnLevelSceneLoaded", handler);
}

}  // namespace

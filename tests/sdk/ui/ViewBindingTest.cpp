/*
 * Checks how views are tied to their controls and to the objects around them. A generated view
 * passes its buttons' presses on to itself, a static slot keeps track of the mounted view, lookups
 * by path log what they miss, and the generator settings come from a resource file. SampleView
 * serves as the concrete view for the first two. Failures are judged by return values and by
 * counts of log messages, and those counts add up over a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "sdk/foundation/view/AssignHelper.h"
#include "sdk/foundation/view/UIComponentUtil.h"
#include "sdk/foundation/view/UIGeneratorSettings.h"
#include "sdk/foundation/view/generated/DISWPSampleView_Base.h"
#include "tests/sdk/ui/UiKitFixture.h"

namespace viewtest {

// A concrete view that records which of its controls spoke.
class SampleView : public Halvern::FeatureTemplate::DynamicIntervalISWithPopup::UI::DISWPSampleView_Base {
    ENGINE_TYPE(SampleView, DISWPSampleView_Base, "tests.sdk.SampleView")
public:
    static void Reflect(engine::TypeBuilder<SampleView>&) {}
    void OnButtonEvent(engine::ui::Button* button) override { pressed.push_back(button); }
    std::vector<engine::ui::Button*> pressed;
};

namespace {

using Halvern::UIv2::AssignHelper;
using Halvern::UIv2::UIComponentUtil;

class ViewBindingTest : public sdk_testing::UiKitWorld {
protected:
    void SetUp() override {
        UiKitWorld::SetUp();
        // The tests define this type themselves, so neither the engine's nor the SDK's
        // registration covers it. It has to be registered before a test adds it to an object.
        engine::TypeRegistry::Register<SampleView>();
    }
};

TEST_F(ViewBindingTest, EachButtonOfAGeneratedViewReachesTheViewWithItself) {
    engine::Object& root = Make("Popup", canvas);
    auto& ok = Rect("BTN_OK", {10, 10}, &root).object().AddComponent<engine::ui::Button>();
    auto& reward = Rect("BTN_GetReward", {10, 10}, &root).object().AddComponent<engine::ui::Button>();
    // The view joins an inactive object so that its button fields can be filled before it wakes.
    // On an active one the binding would run while both fields were still unset.
    root.SetActive(false);
    auto& view = root.AddComponent<SampleView>();
    view.BTN_OK = &ok;
    view.BTN_GetReward = &reward;
    root.SetActive(true);  // wakes: the generated base binds its controls
    ok.Press();
    reward.Press();
    ok.Press();
    EXPECT_EQ(view.pressed, (std::vector<engine::ui::Button*>{&ok, &reward, &ok}));

    // Only the component is destroyed, so the button's object lives on and ok stays a valid
    // reference. The Step lets the deferred destruction happen before the last press.
    world().Destroy(view);
    Step();
    ok.Press();  // the view is gone: nothing reaches it, nothing breaks
    EXPECT_EQ(log().Count(engine::LogType::Exception), 0);
}

TEST_F(ViewBindingTest, TheMountSlotRefusesNullAndOnlyTheMountedViewUnmounts) {
    auto& a = Make("A").AddComponent<SampleView>();
    auto& b = Make("B").AddComponent<SampleView>();
    EXPECT_TRUE(AssignHelper::MountUI(&a));
    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
    EXPECT_EQ(log().Count(engine::LogType::Error, "[Halvern.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다."), 1);
    // The refused null left the slot as it was; a is still mounted.
    EXPECT_EQ(AssignHelper::MountedScript(), &a);
    AssignHelper::UnmountUI(&b);
    EXPECT_EQ(AssignHelper::MountedScript(), &a);
    // Mounting over an occupied slot replaces the old view without an unmount first.
    EXPECT_TRUE(AssignHelper::MountUI(&b));
    EXPECT_EQ(AssignHelper::MountedScript(), &b);
    world().Destroy(b.object());
    Step();
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr) << "a destroyed view is no longer mounted";
    // a was pushed out by b but not destroyed, so it can be mounted again and then unmounted by
    // its own call.
    AssignHelper::MountUI(&a);
    AssignHelper::UnmountUI(&a);
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr);
}

TEST_F(ViewBindingTest, FindComponentByPathWritesWhatWentMissing) {
    engine::Object& root = Make("Root", canvas);
    engine::Object& panel = Make("Panel", &root);
    Rect("Icon", {5, 5}, &panel).object().AddComponent<engine::ui::Image>();
    engine::Object& empty = Make("Empty", &panel);

    EXPECT_EQ(UIComponentUtil::FindChild(&root.transform(), "Panel/Empty"), &empty.transform());
    EXPECT_NE(UIComponentUtil::FindComponent<engine::ui::Image>(&root, "Panel/Icon"), nullptr);
    EXPECT_EQ(UIComponentUtil::FindComponent<engine::ui::Image>(&root.transform(), "Panel/Empty"), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0) << "a found object without the component is quiet";

    EXPECT_EQ(UIComponentUtil::FindComponent<engine::ui::Image>(&root.transform(), "Panel/Nope"), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[UIv2.UIComponentUtil.FindComponent<Image>] 오브젝트를 찾지 못했습니다. path: Panel/Nope"), 1);

    // The cast picks the overload, since a bare nullptr would fit several pointer types. A null
    // start logs two errors, one from FindChild and then one from FindComponent.
    EXPECT_EQ(UIComponentUtil::FindComponent<engine::ui::Toggle>(static_cast<engine::Transform*>(nullptr), "A/B"), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다."), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[UIv2.UIComponentUtil.FindComponent<Toggle>] 오브젝트를 찾지 못했습니다. path: A/B"), 1);
    EXPECT_EQ(UIComponentUtil::FindComponent<engine::ui::Toggle>(static_cast<engine::Component*>(nullptr), "C"), nullptr);
    // The count is 2 because the null Transform above already logged this message once; the
    // Component overload ends in the same FindChild.
    EXPECT_EQ(log().Count(engine::LogType::Error, "[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다."), 2);
}

TEST_F(ViewBindingTest, GeneratorSettingsLoadOnFirstReadAndRetryAfterAFailure) {
    // The resource folder has no settings file yet, so the read fails with one logged error. That
    // failure must not be remembered, or the read after Write would give null as well.
    EXPECT_EQ(Halvern::UIv2::UIGeneratorSettings::Instance(), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SkinSettings] ."), 1);
    Write("UIv2/UIGeneratorSettings.json", R"({"type": "Halvern.UIv2.UIGeneratorSettings", "fields": {
        "_tokenDataList": [{"Key": "BTN", "ClassName": "Button", "Namespace": "engine.ui"}], "_ignoreTokenList": ["GO"]}})");
    auto* settings = Halvern::UIv2::UIGeneratorSettings::Instance();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->TokenDataList().size(), 1u);
    EXPECT_EQ(settings->TokenDataList()[0].ClassName, "Button");
    EXPECT_EQ(settings->IgnoreTokenList(), std::vector<std::string>{"GO"});
    // After a success the same object is handed out again rather than a second one being loaded.
    EXPECT_EQ(Halvern::UIv2::UIGeneratorSettings::Instance(), settings);
}

}  // namespace
}  // namespace viewtest

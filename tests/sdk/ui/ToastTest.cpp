/*
 * Checks that SimpleToastMessage shows one toast at a time and that every caller hears back,
 * whether the toast ran out, was replaced or could not be shown. The static class reads its
 * settings and template from the resource root on the first message that is not empty, so a test
 * writes those files before calling Show. Afterwards the same view is reused, and the tests step
 * frames of 1/60 second and read its text, alpha and position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "sdk/foundation/ui/toast/SimpleToastMessage.h"
#include "tests/sdk/ui/UiKitFixture.h"

namespace {

using Halvern::Util::SimpleToastMessage;

class ToastTest : public sdk_testing::UiKitWorld {
protected:
    // copy_file fails when the target already exists, so call this at most once in a test.
    void CopyTemplate() {
        std::filesystem::copy_file(std::string(HOSPITAL_CONTENT_DIR) + "/resources/SimpleToastMessageView.json",
                                   _root / "SimpleToastMessageView.json");
    }
    // The offset is pasted into the JSON as it stands, so it must be array text such as [0, -300].
    // The sorting order 44 is looked up on the canvas later.
    void WriteSettings(const std::string& offset) {
        Write("Halvern/SimpleToastMessageSettings.json",
              R"({"type": "Halvern.Util.SimpleToastMessageSettings", "fields": {"_posOffset": )" + offset + R"(, "_sortingOrder": 44}})");
    }
    std::function<void()> Note(const char* what) {
        return [this, what] { calls.push_back(what); };
    }
    std::vector<std::string> calls;
};

TEST_F(ToastTest, ANewerToastReplacesTheOldOneWhoseCallerStillHears) {
    CopyTemplate();
    WriteSettings("[0, 0]");
    engine::Time::SetTimeScale(0.f);  // toasts run on unscaled time
    SimpleToastMessage::Show("Nurse hired!", Note("A"));
    auto* view = SimpleToastMessage::View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->object().scene(), &world().DontDestroyScene());
    EXPECT_EQ(view->object().GetComponent<engine::ui::Canvas>()->sortingOrder(), 44);
    Step(60);
    EXPECT_TRUE(calls.empty());
    SimpleToastMessage::Show("Ward upgraded!", Note("B"));
    EXPECT_EQ(view->ItemView()->_tmpMessage->text(), "Ward upgraded!");
    EXPECT_EQ(calls, std::vector<std::string>{"A"}) << "the replaced toast's caller hears at once";
    EXPECT_FLOAT_EQ(view->ItemView()->_canvasGroup->alpha(), 0.f) << "the animation starts over";
    // Without a restart the first toast's second would count too, and 60 + 145 frames would
    // already have ended this one.
    Step(60 * 2 + 25);  // 2.42 s
    EXPECT_EQ(calls.size(), 1u);
    Step(10);  // 2.58 s
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    EXPECT_FLOAT_EQ(view->ItemView()->_canvasGroup->alpha(), 0.f);
    EXPECT_EQ(view->ItemView()->_rtfSelf->anchoredPosition(), glm::vec2(0, 120));
}

TEST_F(ToastTest, EveryShowCallsBackEvenWhenNothingCanShow) {
    SimpleToastMessage::Show("", Note("empty"));
    EXPECT_EQ(calls, std::vector<std::string>{"empty"});
    EXPECT_EQ(log().Count(engine::LogType::Error), 0) << "an empty message does not even start up";

    SimpleToastMessage::Show("Hello", Note("no settings"));
    EXPECT_EQ(calls.back(), "no settings");
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다."), 1);

    WriteSettings("[0, 0]");
    SimpleToastMessage::Show("Hello", Note("no view"));
    EXPECT_EQ(calls.back(), "no view");
    // The count is 1 after two attempts because the first stopped at the missing settings and did
    // not get as far as the template.
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다."), 1);

    CopyTemplate();  // a failed start-up is tried again
    SimpleToastMessage::Show("Hello", Note("shown"));
    ASSERT_NE(SimpleToastMessage::View(), nullptr);
    // The toast is running now, so its own callback is still to come; the 170 frames below (2.83
    // seconds) outlast it.
    EXPECT_EQ(calls.back(), "no view");
    Step(170);
    EXPECT_EQ(calls.back(), "shown");
}

TEST_F(ToastTest, ThePositionOffsetMovesTheToastOnceHoweverOftenItIsSetUp) {
    CopyTemplate();
    WriteSettings("[0, -300]");
    SimpleToastMessage::Show("Hi", nullptr);
    auto* view = SimpleToastMessage::View();
    ASSERT_NE(view, nullptr);
    const glm::vec2 placed = view->AlignRect()->anchoredPosition();
    EXPECT_EQ(placed, glm::vec2(0, -300));
    // The same offset a second time: adding it to the current position would give -600.
    view->Init({0, -300}, nullptr, {0, 0, 0, 0.5f}, nullptr, nullptr);
    EXPECT_EQ(view->AlignRect()->anchoredPosition(), placed);
}

}  // namespace

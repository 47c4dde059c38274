/*
 * Runs small UI widgets frame by frame and checks what they leave behind: anchors, scales, angles,
 * texture offsets, pause lengths and active flags. The tests build their widgets in a UiKitWorld,
 * set the fields, and move time on with Step, where 60 steps make one second. Some effects come at
 * once within a call and others in a later Step, and several tests pin down which it is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "sdk/foundation/ui/widgets/FastButton.h"
#include "sdk/foundation/ui/widgets/FlowingRawImage.h"
#include "sdk/foundation/ui/widgets/SafeAreaFitter.h"
#include "sdk/foundation/ui/widgets/SimpleClickAnimation.h"
#include "sdk/foundation/ui/widgets/UISimpleRectMatchScaler.h"
#include "sdk/foundation/ui/widgets/UISimpleRotation.h"
#include "sdk/foundation/ui/widgets/UISimpleScaler.h"
#include "sdk/foundation/ui/widgets/UISimpleScalerWithInterval.h"
#include "sdk/foundation/ui/widgets/VisibleFollower.h"
#include "tests/sdk/ui/UiKitFixture.h"

namespace {

using Halvern::UI::Util::AreaType;
using Halvern::UI::Util::SafeAreaFitter;

class WidgetsTest : public sdk_testing::UiKitWorld {
protected:
    // Replaces the whole screen description, so fields not set here fall back to their defaults.
    // The area is x, y, width, height, with y counted from the bottom.
    void Screen(int w, int h, engine::SafeArea area) {
        engine::ScreenSettings s;
        s.width = w;
        s.height = h;
        s.safeArea = area;
        engine::Device::SetScreen(s);
    }
};

TEST_F(WidgetsTest, SafeAreaFittersReadOncePerFrameAndMoveOnlyOnAChange) {
    Screen(1080, 2400, {0, 100, 1080, 2200});
    std::vector<engine::ui::RectTransform*> rects;
    std::vector<SafeAreaFitter*> fitters;
    for (int i = 0; i < 10; ++i) {
        auto& rt = Rect("Fit" + std::to_string(i), {100, 100});
        auto& f = rt.object().AddComponent<SafeAreaFitter>();
        f.type = AreaType::Top;
        f.isOuter = i == 9;
        rects.push_back(&rt);
        fitters.push_back(&f);
    }
    // The counter is static and may already stand above zero, so only its growth over one Step is
    // compared.
    const int before = SafeAreaFitter::ReadCount();
    Step();
    EXPECT_EQ(SafeAreaFitter::ReadCount(), before + 1) << "ten fitters, one reading";
    // The safe area ends at 100 + 2200 = 2300 of 2400 px, so its top edge lies at 2300 / 2400 =
    // 0.95833. The inner Top fitter spans from 0 up to that edge and ignores the 100 px at the
    // bottom; the outer one takes the rest up to 1.
    EXPECT_EQ(rects[0]->anchorMin(), glm::vec2(0.f, 0.f));
    EXPECT_NEAR(rects[0]->anchorMax().y, 0.9583333f, 1e-5f);
    EXPECT_FLOAT_EQ(rects[0]->anchorMax().x, 1.f);
    EXPECT_NEAR(rects[9]->anchorMin().y, 0.9583333f, 1e-5f) << "outer: the strip above the safe area";
    EXPECT_FLOAT_EQ(rects[9]->anchorMax().y, 1.f);

    rects[0]->SetAnchors({0.2f, 0.2f}, {0.3f, 0.3f});  // left alone while nothing changes
    Step(3);
    EXPECT_EQ(rects[0]->anchorMin(), glm::vec2(0.2f));
    // This area also ends at 2300 (0 + 2300), so the top fraction comes out the same as before.
    // What proves the fitter reacted is that the planted 0.2 and 0.3 are overwritten.
    Screen(1080, 2400, {0, 0, 1080, 2300});
    Step();
    EXPECT_NEAR(rects[0]->anchorMax().y, 2300.f / 2400.f, 1e-5f);
    EXPECT_EQ(rects[0]->anchorMin(), glm::vec2(0.f));

    // Dividing by this height would be 0 / 0; the anchor is expected to end at the full 1 instead.
    Screen(0, 0, {0, 0, 0, 0});  // a screen without size gives no NaN
    Step();
    EXPECT_FALSE(std::isnan(rects[0]->anchorMax().y));
    EXPECT_FLOAT_EQ(rects[0]->anchorMax().y, 1.f);
}

TEST_F(WidgetsTest, FastButtonFiresOnPressAtMostTwiceASecondAndFromTheFirstPress) {
    auto& rt = Rect("Fast", {100, 100});
    auto& b = rt.object().AddComponent<Halvern::UI::FastButton>();
    int fired = 0;
    b.onClick.AddListener([&fired] { ++fired; });
    engine::ui::PointerEventData e;
    // A limiter that counted time zero as an earlier press would swallow this one.
    b.OnPointerDown(e);  // within the first half second of the run
    EXPECT_EQ(fired, 1);
    b.OnPointerUp(e);
    b.OnPointerClick(e);
    EXPECT_EQ(fired, 1) << "the release does not fire";
    Step(18);  // 0.3 s
    b.OnPointerDown(e);
    EXPECT_EQ(fired, 1);
    // The swallowed press at 0.3 s must not restart the wait. Now 0.6 s have passed since the
    // press that fired, which is over the half second, but only 0.3 s since the swallowed one.
    Step(18);  // 0.6 s after the first
    b.OnPointerDown(e);
    EXPECT_EQ(fired, 2);
}

TEST_F(WidgetsTest, RectMatchScalerFitsItsParentOrSaysWhy) {
    struct Case {
        Halvern::UI::EMatchMode mode;
        float factor;
    };
    // The parent offers 800 / 1000 = 0.8 in width and 600 / 500 = 1.2 in height. Width and Height
    // take their own ratio, and Expand takes the smaller, so the child fits inside on both axes.
    for (const Case& c : {Case{Halvern::UI::EMatchMode::Expand, 0.8f}, Case{Halvern::UI::EMatchMode::Width, 0.8f},
                          Case{Halvern::UI::EMatchMode::Height, 1.2f}}) {
        auto& parent = Rect("Parent", {800, 600});
        auto& child = Rect("Child", {1000, 500}, &parent.object());
        // Setting the mode after AddComponent is early enough, because the scaler does its work in
        // Start, during the next Step.
        child.object().AddComponent<Halvern::UI::UISimpleRectMatchScaler>()._matchMode = c.mode;
        Step();
        EXPECT_NEAR(child.localScale().x, c.factor, 1e-5f) << static_cast<int>(c.mode);
        EXPECT_NEAR(child.localScale().z, c.factor, 1e-5f);
        // Removed at once rather than in a later step, so the next case starts without the
        // previous pair.
        world().DestroyImmediate(parent.object());
    }
    engine::Object& plain = Make("Plain");
    // Two different failures: Orphan has no parent at all, while Child has a parent with a plain
    // transform instead of a RectTransform.
    Make("Orphan").AddComponent<Halvern::UI::UISimpleRectMatchScaler>();
    Make("Child", &plain).AddComponent<Halvern::UI::UISimpleRectMatchScaler>();
    Step();
    EXPECT_EQ(log().Count(engine::LogType::Error, "[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: Orphan"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[UISimpleRectMatchScaler.Start] 부모가 RectTransform 을 가지고 있지 않습니다. name: Child"), 1);
}

TEST_F(WidgetsTest, ASecondBounceRestartsFromTheRememberedScale) {
    auto& rt = Rect("Btn", {100, 100});
    // A scale of 2 tells the remembered scale apart from the default of 1.
    rt.SetLocalScale(glm::vec3(2.f));
    auto& anim = rt.object().AddComponent<Halvern::UIv2::SimpleClickAnimation>();
    anim.OnClickButton(nullptr);
    Step(4);
    const float mid = rt.localScale().x;
    EXPECT_GT(mid, 2.f) << "it grows first";
    // The second click comes while the button is still enlarged. If it took the current scale as
    // its base, the button would grow with every quick click.
    anim.OnClickButton(nullptr);
    EXPECT_FLOAT_EQ(rt.localScale().x, 2.f) << "restarted from the remembered scale";
    Step(20);
    EXPECT_FLOAT_EQ(rt.localScale().x, 2.f);
    EXPECT_NEAR(anim._curve.Evaluate(0.2984212f), 1.2f, 1e-3f);
}

TEST_F(WidgetsTest, IdleMotionsRunWithoutNaNEvenWithZeroDurations) {
    auto& spin = Rect("Spin", {10, 10}).object().AddComponent<Halvern::UI::UISimpleRotation>();
    // One second at -90 degrees a second gives -90, which is reported wrapped as 270. The
    // tolerance of 0.5 is less than the 1.5 degrees of a single frame.
    spin.SetRotationSpeed(-90.f);
    Step(60);
    EXPECT_NEAR(spin.Angle(), 270.f, 0.5f);

    auto& pulse = Rect("Pulse", {10, 10}).object().AddComponent<Halvern::UI::UISimpleScaler>();
    pulse.SetMinScale(1.f);
    pulse.SetMaxScale(2.f);
    // Progress as time over duration would divide by zero here. The scale is expected to rest at
    // the minimum of 1, not at the maximum of 2.
    pulse._scalingDuration = 0.f;
    auto& paused = Rect("Paused", {10, 10}).object().AddComponent<Halvern::UI::UISimpleScalerWithInterval>();
    paused._scalingDuration = 0.f;
    Step(10);
    EXPECT_FALSE(std::isnan(pulse.transform().localScale().x));
    EXPECT_FLOAT_EQ(pulse.CurScale(), 1.f);
    EXPECT_FALSE(std::isnan(paused.transform().localScale().x));

    auto& raw = Rect("Flow", {10, 10}).object().AddComponent<engine::ui::RawImage>();
    auto& flow = raw.object().AddComponent<Halvern::UI::Util::FlowingRawImage>();
    flow._rawImage = &raw;
    // Half a second at the default speeds moves the offset by -0.05 and 0.05, that is 0.1 a second
    // on each axis in opposite directions. The width stays 1, so the picture shifts without
    // stretching.
    Step(30);
    EXPECT_NEAR(raw.uvRect().x, -0.05f, 1e-3f);
    EXPECT_NEAR(raw.uvRect().y, 0.05f, 1e-3f);
    EXPECT_FLOAT_EQ(raw.uvRect().width, 1.f);
}

TEST_F(WidgetsTest, APulseWithPausesPausesAfterEveryCycleForAFreshTime) {
    auto& s = Rect("Pulse", {10, 10}).object().AddComponent<Halvern::UI::UISimpleScalerWithInterval>();
    s._scalingDuration = 0.5f;
    s._intervalMin = 1.f;
    s._intervalMax = 2.f;
    std::vector<float> pauses;
    Halvern::UI::EState last = Halvern::UI::EState::Scaling;
    // Twelve seconds, which with pauses of at most 2 s leaves room for the three pauses required
    // below.
    for (int i = 0; i < 60 * 12; ++i) {
        Step();
        // Records only the step that enters a pause; otherwise every frame of the same pause would
        // add its length again.
        if (s.State() != last && s.State() == Halvern::UI::EState::Interval) pauses.push_back(s.Interval());
        last = s.State();
    }
    ASSERT_GE(pauses.size(), 3u);
    for (float p : pauses) {
        EXPECT_GE(p, 1.f);
        EXPECT_LE(p, 2.f);
    }
    // Equal values would mean one length was drawn and reused; two separate random draws
    // practically never match.
    EXPECT_NE(pauses[0], pauses[1]);
}

TEST_F(WidgetsTest, FollowersShowAFrameAfterTheirLeaderAndHideWithIt) {
    engine::Object& a = Make("A");
    engine::Object& b = Make("B");
    a.SetActive(false);
    b.SetActive(false);
    engine::Object& leader = Make("Leader");
    leader.SetActive(false);
    auto& f = leader.AddComponent<Halvern::Util::VisibleFollower>();
    // The null entry sits in the middle on purpose: b can only be shown if the loop skips the gap
    // and carries on. The leader is still inactive, so the list is complete before it wakes.
    f._followers = {&a, nullptr, &b};
    leader.SetActive(true);
    EXPECT_FALSE(a.activeSelf());
    Step();
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    // Hiding happens within this call, with no Step, unlike showing, which waits a frame.
    leader.SetActive(false);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
}

}  // namespace

/*
 * Checks two parts of the UI kit: the static helpers that compute mask paddings and element sizes,
 * and ShowHideDirector, which fades and scales a popup. The helper tests are mostly tables of
 * input and expected result, worked out by hand on a 400 x 200 mask or on small sizes. The
 * director tests share a popup built in SetUp with one canvas group, one image and one transform;
 * they request shows and hides, step frames and compare the values reached with the order of the
 * callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "sdk/foundation/ui/extensions/UIBehaviourExtensions.h"
#include "sdk/foundation/ui/popup/ShowHideDirector.h"
#include "tests/sdk/ui/UiKitFixture.h"

namespace {

using Halvern::Util::FillOrigin;
using Halvern::Util::UIBehaviourExtensions;
using Halvern::UI::Popup::ShowHideDirector;

// For paddings the index printed on a failure means 0 left, 1 bottom, 2 right and 3 top.
void ExpectVec4(glm::vec4 got, glm::vec4 want, const std::string& what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << what << " [" << i << "]";
}

class UiExtensionsTest : public sdk_testing::UiKitWorld {};

TEST_F(UiExtensionsTest, FillPaddingFromEveryOrigin) {
    auto& mask = Rect("Mask", {400, 200}).object().AddComponent<engine::ui::RectMask2D>();
    struct Case {
        FillOrigin origin;
        float ratio;
        glm::vec4 padding;  // left, bottom, right, top
    };
    // The ratio is the share that stays visible, and the hidden rest becomes padding on the side
    // away from the origin. Left at 0.25 hides 0.75 x 400 = 300 on the right. Centred axes split
    // the rest: Horizontal at 0.5 hides 200, 100 on each side. Corner origins apply the ratio to
    // both axes, so LeftTop at 0.5 hides 200 on the right and 100 at the bottom. Ratios outside 0
    // to 1 are clamped, as in the last two cases.
    const Case cases[] = {
        {FillOrigin::Left, 0.25f, {0, 0, 300, 0}},        {FillOrigin::Top, 0.5f, {0, 100, 0, 0}},
        {FillOrigin::Right, 0.75f, {100, 0, 0, 0}},       {FillOrigin::Bottom, 0.f, {0, 0, 0, 200}},
        {FillOrigin::Horizontal, 0.5f, {100, 0, 100, 0}}, {FillOrigin::Vertical, 0.5f, {0, 50, 0, 50}},
        {FillOrigin::Center, 0.f, {200, 100, 200, 100}},  {FillOrigin::LeftTop, 0.5f, {0, 100, 200, 0}},
        {FillOrigin::LeftCenter, 0.5f, {0, 50, 200, 50}}, {FillOrigin::LeftBottom, 0.5f, {0, 0, 200, 100}},
        {FillOrigin::CenterTop, 0.5f, {100, 100, 100, 0}}, {FillOrigin::CenterBottom, 0.5f, {100, 0, 100, 100}},
        {FillOrigin::RightTop, 0.5f, {200, 100, 0, 0}},   {FillOrigin::RightCenter, 0.5f, {200, 50, 0, 50}},
        {FillOrigin::RightBottom, 0.5f, {200, 0, 0, 100}}, {FillOrigin::Left, -1.f, {0, 0, 400, 0}},
        {FillOrigin::Left, 2.f, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // One mask serves all cases, so SetFill has to write all four sides, including those that
        // go back to zero.
        UIBehaviourExtensions::SetFill(mask, c.origin, c.ratio);
        ExpectVec4(mask.padding(), c.padding, "origin " + std::to_string(static_cast<int>(c.origin)) + " ratio " + std::to_string(c.ratio));
    }
}

TEST_F(UiExtensionsTest, ScaledFillAndPaddingPairLeftRightWithXAndBottomTopWithY) {
    auto& mask = Rect("Mask", {400, 200}).object().AddComponent<engine::ui::RectMask2D>();
    // Unscaled, an empty centre fill is 200 left and right and 100 bottom and top; the scale makes
    // that 200 x 2 = 400 and 100 x 0.5 = 50.
    UIBehaviourExtensions::SetFill(mask, FillOrigin::Center, 0.f, {2.f, 0.5f});
    ExpectVec4(mask.padding(), {400, 50, 400, 50}, "scaled centre fill");
    // The arguments after the mask are pivot, window size and scale. A window of half the size
    // hides 200 across and 100 in height. Pivot x 0 puts the 200 on the right, scaled to 400;
    // pivot y 1 puts the 100 at the bottom, scaled to 50.
    UIBehaviourExtensions::SetPadding(mask, {0.f, 1.f}, {0.5f, 0.5f}, {2.f, 0.5f});
    ExpectVec4(mask.padding(), {0, 50, 400, 0}, "scaled padding");
    // A window of a quarter of the height hides 150, so 75 go to the bottom and 75 to the top.
    ExpectVec4(UIBehaviourExtensions::GetPadding(mask, {0.5f, 0.5f}, {0.5f, 0.25f}), {100, 75, 100, 75}, "a window in the middle");
    ExpectVec4(UIBehaviourExtensions::GetPadding(mask, {-3.f, 7.f}, {0.5f, 0.5f}), {0, 100, 200, 0}, "pivot clamped");
}

TEST_F(UiExtensionsTest, MinAndMaxSizesKeepTheAspect) {
    struct Case {
        bool max;
        glm::vec2 bound, value, want;
    };
    // The minimum size grows by the larger of the two factors, so that both axes reach their
    // bound: 100 x 50 against 200 x 200 needs 2 and 4, takes 4 and becomes 400 x 200. The maximum
    // size shrinks by the smaller factor: 512 x 256 within 400 x 100 takes 100 / 256 and becomes
    // 200 x 100. Neither works the other way round. A value with a zero side has no aspect to
    // keep: the minimum returns the bound, the maximum zero.
    const Case cases[] = {
        {false, {0, 300}, {100, 50}, {600, 300}},  {false, {300, 0}, {100, 50}, {300, 150}},
        {false, {50, 10}, {100, 50}, {100, 50}},   {false, {200, 200}, {100, 50}, {400, 200}},
        {false, {200, 50}, {100, 50}, {200, 100}}, {false, {200, 100}, {100, 50}, {200, 100}},
        {false, {30, 40}, {0, 50}, {30, 40}},      {false, {-5, -5}, {100, 50}, {100, 50}},
        {true, {200, 200}, {512, 256}, {200, 100}}, {true, {600, 600}, {512, 256}, {512, 256}},
        {true, {100, 400}, {512, 256}, {100, 50}},  {true, {400, 100}, {512, 256}, {200, 100}},
        // A zero bound is no bound on that axis, as in the minimum size.
        {true, {0, 128}, {512, 256}, {256, 128}},   {true, {256, 0}, {512, 256}, {256, 128}},
        {true, {0, 0}, {512, 256}, {512, 256}},     {true, {100, 100}, {0, 256}, {0, 0}},
    };
    for (const Case& c : cases) {
        // Both functions change their argument in place, so each case works on a copy.
        glm::vec2 v = c.value;
        if (c.max) UIBehaviourExtensions::CalcMaxSize(c.bound, v);
        else UIBehaviourExtensions::CalcMinSize(c.bound, v);
        EXPECT_NEAR(v.x, c.want.x, 1e-3f) << (c.max ? "max " : "min ") << c.bound.x << "," << c.bound.y << " of " << c.value.x << "," << c.value.y;
        EXPECT_NEAR(v.y, c.want.y, 1e-3f) << (c.max ? "max " : "min ") << c.bound.x << "," << c.bound.y << " of " << c.value.x << "," << c.value.y;
    }
}

TEST_F(UiExtensionsTest, NativeSizesOfImagesAndRawImagesWithinBounds) {
    engine::Texture2D tex(512, 256);
    auto sprite = engine::Sprite::Make(&tex);
    auto& img = Rect("Img", {10, 10}).object().AddComponent<engine::ui::Image>();
    glm::vec2 size;
    // Without a sprite there is no native size: the call returns false and still has to write zero
    // into the size.
    EXPECT_FALSE(UIBehaviourExtensions::GetNativeSize(img, size));
    EXPECT_EQ(size, glm::vec2(0.f));
    img.SetSprite(sprite.get());
    ASSERT_TRUE(UIBehaviourExtensions::GetNativeSize(img, size));
    EXPECT_EQ(size, glm::vec2(512, 256));
    UIBehaviourExtensions::SetNativeOrMaxSize(img, {200, 200});
    EXPECT_EQ(img.rectTransform().sizeDelta(), glm::vec2(200, 100));
    // With both anchors on one point, sizeDelta is the size itself; with anchors apart it would
    // only be added to the stretch between them.
    EXPECT_EQ(img.rectTransform().anchorMax(), img.rectTransform().anchorMin());

    auto& raw = Rect("Raw", {10, 10}).object().AddComponent<engine::ui::RawImage>();
    engine::Texture2D small(5, 3);
    raw.SetTexture(&small);
    raw.SetUvRect({0, 0, 0.5f, 0.5f});  // 2.5 and 1.5 round half to even: 2 and 2
    ASSERT_TRUE(UIBehaviourExtensions::GetNativeSize(raw, size));
    EXPECT_EQ(size, glm::vec2(2, 2));
    // 300 / 2 is a factor of 150, which makes the 2 x 2 size 300 x 300. An unrounded 2.5 x 1.5
    // would give 500 x 300.
    UIBehaviourExtensions::SetNativeOrMinSize(raw, {0, 300});
    EXPECT_EQ(raw.rectTransform().sizeDelta(), glm::vec2(300, 300));

    UIBehaviourExtensions::SetUV(raw, Halvern::Util::UVType::FlipXY);
    EXPECT_EQ(raw.uvRect(), UIBehaviourExtensions::UVFlipXY);
    UIBehaviourExtensions::ClearAsset(&raw, true);
    EXPECT_EQ(raw.texture(), nullptr);
    UIBehaviourExtensions::ClearAsset(&img, true);
    EXPECT_EQ(img.sprite(), nullptr);
    UIBehaviourExtensions::ClearAsset(static_cast<engine::ui::Image*>(nullptr), false);  // a missing element is left alone
}

class ShowHideDirectorTest : public sdk_testing::UiKitWorld {
protected:
    // The base SetUp has to run first, since Rect needs its world. The popup object carries the
    // canvas group and the director and is also the transform being scaled; the image sits on a
    // child.
    void SetUp() override {
        UiKitWorld::SetUp();
        auto& rt = Rect("Popup", {300, 300});
        group = &rt.object().AddComponent<engine::ui::CanvasGroup>();
        image = &Rect("Bg", {300, 300}, &rt.object()).object().AddComponent<engine::ui::Image>();
        director = &rt.object().AddComponent<ShowHideDirector>();
        director->_canvasGroupList.emplace_back(group);
        director->_imageList.emplace_back(image);
        director->_transforms.emplace_back(&rt);
        director->SetDuration(0.5f);
        // A scale curve that overshoots, so the end scale is seen to be set exactly.
        director->_curveForShow = engine::AnimationCurve({{0.f, 0.f}, {0.5f, 1.2f}, {1.f, 1.f}});
    }
    // Reads the director's own transform, which is the same one that SetUp put into the transform
    // list.
    float Scale() const { return director->transform().localScale().x; }
    std::function<void()> Note(const char* what) {
        return [this, what] { calls.push_back(what); };
    }
    engine::ui::CanvasGroup* group = nullptr;
    engine::ui::Image* image = nullptr;
    ShowHideDirector* director = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ShowHideDirectorTest, AShowAndAHideEndOnTheirValuesWithTheirCallbacks) {
    director->Show(Note("show"), false);
    // Show writes its start values inside the call, before any frame is stepped, so a popup does
    // not flash at full size first.
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    Step(15, 1.0 / 60.0);  // a quarter second: half way
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
    // Half way the curve stands at 1.2, whereas a straight run from 0 to 1 would be at 0.5.
    EXPECT_GT(Scale(), 1.f) << "the show curve drives the scale";
    EXPECT_TRUE(calls.empty());
    // 35 frames in all are more than the 30 that a duration of 0.5 seconds takes, so alpha and
    // scale must rest exactly on 1.
    Step(20, 1.0 / 60.0);
    EXPECT_EQ(calls, std::vector<std::string>{"show"});
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    EXPECT_FLOAT_EQ(image->color().a, 1.f);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_TRUE(director->IsShown());

    // With true as the second argument the end values and the callback come inside the call,
    // without a frame.
    director->Hide(Note("hide"), true);
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    EXPECT_FALSE(director->IsShown());
}

TEST_F(ShowHideDirectorTest, AHideDuringAShowCallsTheShowBackAndStartsFromAHidesBeginValues) {
    director->Show(Note("show"), false);
    // 6 frames are 0.1 of 0.5 seconds, so the show has only got to an alpha of about 0.2 when the
    // hide comes in.
    Step(6);
    director->Hide(Note("hide"), false);
    EXPECT_EQ(calls, std::vector<std::string>{"show"});
    EXPECT_FLOAT_EQ(group->alpha(), 1.f) << "a hide starts from full alpha, not the reached one";
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    Step(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
}

TEST_F(ShowHideDirectorTest, ARequestOfTheSameKindDoesNotRestartButStillCallsBack) {
    director->Show(Note("first"), false);
    Step(6);
    const float reached = group->alpha();
    director->Show(Note("second"), false);
    // The second request joins the running show: its callback waits for the same end and is called
    // after the first one, in the order of the requests.
    EXPECT_FLOAT_EQ(group->alpha(), reached) << "not restarted";
    Step(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    director->Show(Note("third"), false);
    EXPECT_EQ(calls.back(), "third") << "nothing runs: at once";
}

TEST_F(ShowHideDirectorTest, AMissingListEntryEndsTheDirectingWithItsCallback) {
    // Becomes entry 1, behind the valid image from SetUp, which is the index that the warning must
    // name.
    director->_imageList.emplace_back(nullptr);
    director->Show(Note("show"), false);
    EXPECT_EQ(calls, std::vector<std::string>{"show"});
    EXPECT_EQ(log().Count(engine::LogType::Warning, "_imageList[1] is missing"), 1);
    EXPECT_FALSE(director->IsDirecting());
    // Far longer than the duration, to show that the ended show does not call back a second time.
    Step(40);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace

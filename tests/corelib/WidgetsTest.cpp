/*
 * Drives the corelib widgets inside a simulated world and compares what they write to their
 * targets with values worked out by hand. A test builds its objects through the fixture, wires
 * them to the widget, calls the widget directly or steps the world, and then reads the target
 * back. Step runs at 60 frames a second unless a frame length is passed, so results that depend on
 * time can be stated as frame counts. Where a widget needs its fields before it wakes, the object
 * is made inactive, filled and then activated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/sound/KSoundFX.h"
#include "corelib/widgets/KMove.h"
#include "corelib/widgets/KParticleSystem.h"
#include "corelib/widgets/KRotate.h"
#include "corelib/widgets/KScale.h"
#include "corelib/widgets/NumberPattern.h"
#include "corelib/widgets/UIProgress.h"
#include "corelib/widgets/UIStar.h"
#include "corelib/widgets/UIStarAnim.h"
#include "corelib/widgets/UITextCount.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace {

using corelib_test::CorelibWorld;
using namespace nx::corelib;
using Strings = std::vector<std::string>;

class WidgetsTest : public CorelibWorld {
protected:
    // Both anchors sit on the same point, so the size delta is the rectangle's real size and does
    // not depend on the parent.
    engine::ui::RectTransform& Rect(const std::string& name, glm::vec2 size, engine::Object* parent = nullptr) {
        engine::Object& o = Make(name, parent);
        auto& r = o.UseTransform<engine::ui::RectTransform>();
        r.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        r.SetSizeDelta(size);
        return r;
    }
    // A progress widget with every binding, set up before it wakes.
    UIProgress& Progress(int mode) {
        engine::Object& o = Make("Progress");
        // On an active object AddComponent would wake the widget before its mode and targets are
        // set. The activation at the end is what wakes it.
        o.SetActive(false);
        UIProgress& p = o.AddComponent<UIProgress>();
        p.mode = mode;
        fill = &Make("Fill").AddComponent<engine::ui::Image>();
        label = &Make("Label").AddComponent<engine::ui::Text>();
        label->SetText("scene text");
        p.imageFill.target.Reset(fill);
        // Fill and alpha share one image, so its colour shows whether the alpha binding ran beside
        // the fill.
        p.alpha.target.Reset(fill);
        p.text.target.Reset(label);
        o.SetActive(true);
        return p;
    }
    engine::ui::Image* fill = nullptr;
    engine::ui::Text* label = nullptr;
};

TEST_F(WidgetsTest, ProgressAppliesChangesOfAtLeastAThousandthAndTheFirstValueAlways) {
    UIProgress& p = Progress(static_cast<int>(ProgressBinding::ImageFill) | static_cast<int>(ProgressBinding::Text));
    // The fill of 0.7 and the label's scene text both differ from what progress 0 produces, so the
    // checks pass only if the first call really writes.
    fill->SetFillAmount(0.7f);
    p.SetProgress(0.f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.f) << "the first value applies even when it equals the stored one";
    EXPECT_EQ(label->text(), "");

    struct Case {
        float set;
        float stored;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0.125f, 0.125f, "12.5"}, {0.5f, 0.5f, "50"}, {0.5005f, 0.5f, "50"}, {1.7f, 1.f, "100"}, {-2.f, 0.f, ""},
        {0.123456f, 0.123456f, "12.35"},
    };
    // The order of the cases matters, because each value is compared with the one stored before
    // it: 0.5005 is only 0.0005 away from 0.5 and is dropped, while 1.7 and -2 are clamped to 1
    // and 0 and then applied. The text is a percentage with at most two decimals, so 0.123456
    // shows as 12.35 and zero shows as nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        p.SetProgress(c.set);
        EXPECT_FLOAT_EQ(p.progress, c.stored);
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.stored);
        EXPECT_EQ(label->text(), c.text);
    }
    EXPECT_FLOAT_EQ(fill->color().a, 1.f) << "the alpha binding is not in the mode";
    p.mode |= static_cast<int>(ProgressBinding::Alpha);
    // Awake runs again after the mode change so that the alpha binding is picked up; 0.25 is then
    // far enough from the stored 0.123456 to be applied.
    p.Awake();
    p.SetProgress(0.25f);
    EXPECT_FLOAT_EQ(fill->color().a, 0.25f);
}

TEST_F(WidgetsTest, NumberPatterns) {
    struct Case {
        std::string pattern;
        double value;
        std::string text;
    };
    // A # prints a digit only where it is significant, so 0.5 loses its leading zero and 0 prints
    // nothing. A 0 in the pattern forces a digit, and the value is rounded to the digits given:
    // 7.6 becomes 8. Text outside the braces is kept.
    const std::vector<Case> cases = {
        {"{0:#,###.##}", 1234567.891, "1,234,567.89"}, {"{0:#,###.##}", 0.5, ".5"},  {"{0:#,###.##}", 0, ""},
        {"{0:#,###.##}", -12.5, "-12.5"},               {"{0:0.00}", 3.14159, "3.14"}, {"Lv {0:0}", 7.6, "Lv 8"},
        {"{0}", 2.5, "2.5"},                              {"no placeholder", 1, "no placeholder"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberPattern::Format(c.pattern, c.value), c.text) << c.pattern;
}

TEST_F(WidgetsTest, AnchoredPositionUsesOneFormulaOnBothAxes) {
    engine::ui::RectTransform& parent = Rect("Track", {200.f, 200.f});
    engine::ui::RectTransform& knob = Rect("Knob", {20.f, 20.f}, &parent.object());
    struct Case {
        bool horizontal;
        float anchor;
        float p;
        float expected;  // a*c + (P - c*(a+b))*p - P*anchor
    };
    // P is the track's 200 and c the knob's 20, and the expected values follow with a and b at
    // 0.5. The last row is 0.5 * 20 + (200 - 20) * 1 - 200 * 0.5 = 90.
    const std::vector<Case> cases = {
        {true, 0.f, 0.f, 10.f},    {true, 0.f, 1.f, 190.f},  {true, 0.5f, 0.5f, 0.f},
        {false, 0.f, 0.f, 10.f},   {false, 0.f, 1.f, 190.f}, {false, 0.5f, 0.5f, 0.f},
        {false, 0.5f, 1.f, 90.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.horizontal) + " " + std::to_string(c.anchor) + " " + std::to_string(c.p));
        AnchoredPositionBinding b;
        b.target.Reset(&knob);
        b.isHorz = c.horizontal;
        knob.SetAnchors(glm::vec2(c.anchor), glm::vec2(c.anchor));
        // No case expects -1, so this start value shows both that the bound axis was written and
        // that the other one was not.
        knob.SetAnchoredPosition({-1.f, -1.f});
        b.Refresh(c.p);
        EXPECT_FLOAT_EQ(knob.anchoredPosition()[c.horizontal ? 0 : 1], c.expected);
        EXPECT_FLOAT_EQ(knob.anchoredPosition()[c.horizontal ? 1 : 0], -1.f) << "the other axis stays";
    }
    AnchoredSizeBinding size;
    size.target.Reset(&knob);
    knob.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // The size binding moves the maximum anchor, not the position. With isHorz left at its default
    // it writes y and keeps x at 1.
    size.Refresh(0.3f);
    EXPECT_EQ(knob.anchorMax(), glm::vec2(1.f, 0.3f));
}

TEST_F(WidgetsTest, StarsLightTheFirstOnes) {
    engine::Object& o = Make("Stars");
    UIStar& stars = o.AddComponent<UIStar>();
    // The widget is given raw pointers, so these handles keep the sprites alive for the whole
    // test.
    auto on = engine::Sprite::Make(nullptr), off = engine::Sprite::Make(nullptr);
    stars.on.Reset(on.get());
    stars.off.Reset(off.get());
    for (int i = 0; i < 3; ++i) stars.images.emplace_back(&Make("s" + std::to_string(i)).AddComponent<engine::ui::Image>());
    // Two stars light indices 0 and 1. Index 2 gets the off sprite and is also dimmed to a
    // half-transparent grey.
    stars.SetStar(2);
    EXPECT_EQ(stars.images[1]->sprite(), on.get());
    EXPECT_EQ(stars.images[2]->sprite(), off.get());
    EXPECT_EQ(stars.images[2]->color(), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(stars.images[0]->color(), engine::Color::White());
}

TEST_F(WidgetsTest, StarAnimationsAndTheirSoundsArriveFrameByFrame) {
    auto clip = std::make_shared<engine::AnimationClip>();
    auto starSound = engine::AudioClip::Create("star", {1, 1000, std::vector<float>(500, 0.1f)});
    engine::Object& sfx = Make("Sfx");
    sfx.SetActive(false);
    // The clip list is filled before activation, so it is complete when the component wakes.
    sfx.AddComponent<KSoundFX>().clips.emplace_back(starSound.get());
    sfx.SetActive(true);

    engine::Object& o = Make("StarAnim");
    UIStarAnim& anim = o.AddComponent<UIStarAnim>();
    anim.timeOffset = 0.25f;
    for (int i = 0; i < 3; ++i) {
        engine::Object& s = Make("star" + std::to_string(i));
        auto& a = s.AddComponent<engine::Animation>();
        a.SetPlayAutomatically(false);
        a.SetClip(clip.get());
        anim.stars.emplace_back(&a);
        anim.activeStars.emplace_back(&s.AddComponent<engine::ui::Image>());
    }
    anim.SetStar(3);
    Step(2);
    anim.SetStar(2);  // star 2's pending steps are cancelled
    std::vector<int> played(3, -1), sounds;
    int lastSources = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        // Only the first frame in which a star is seen playing is kept, and -1 means it never
        // played. Frames count from the second SetStar.
        for (int i = 0; i < 3; ++i)
            if (played[i] < 0 && anim.stars[i]->isPlaying()) played[i] = frame;
        int busy = 0;
        for (const auto& s : KSoundFX::api()->audioPool()) busy += s->isPlaying();
        // A new sound shows as a rise in the number of busy sources. Each one comes 30 frames
        // after its star starts: 1 + 30 = 31 and 16 + 30 = 46.
        if (busy > lastSources) sounds.push_back(frame);
        lastSources = busy;
    }
    EXPECT_EQ(played, (std::vector<int>{1, 16, -1})) << "star 0 at once, star 1 after 15 frames, star 2 never";
    EXPECT_EQ(sounds, (std::vector<int>{31, 46}));
    EXPECT_TRUE(anim.activeStars[1]->enabled());
    EXPECT_FALSE(anim.activeStars[2]->enabled());
}

TEST_F(WidgetsTest, TextCountRunsToItsEnd) {
    engine::Object& o = Make("Counter");
    auto& text = o.AddComponent<engine::ui::Text>();
    UITextCount& count = o.AddComponent<UITextCount>();
    count.textWrapper.Reset(&text);
    // StartCount writes the start value itself, before a frame has passed. Frames of 1/32 s add up
    // without rounding error, so 32 of them are exactly half of the 2 s duration.
    count.StartCount(0.f, 100.f, 2.f);
    EXPECT_EQ(text.text(), "0");
    Step(32, 1.0 / 32);
    EXPECT_EQ(text.text(), "50");
    Step(32, 1.0 / 32);
    EXPECT_EQ(text.text(), "100");
    count.StartCount(10.f, 20.f, 0.f);
    EXPECT_EQ(text.text(), "20") << "a zero duration ends at once";
}

TEST_F(WidgetsTest, SelfRunningMotions) {
    engine::ui::RectTransform& r = Rect("Bob", {10.f, 10.f});
    r.SetAnchoredPosition({5.f, 5.f});
    engine::Object& holder = Make("Mover");
    holder.SetActive(false);
    KMove& move = holder.AddComponent<KMove>();
    move.target.Reset(&r);
    move.direction = {0.f, 10.f};
    move.speed = 3.14159265f;
    holder.SetActive(true);
    // The angle after half a second is pi / 2, so the offset is the full direction vector and y
    // goes from 5 to 15.
    Step(30, 1.0 / 60);
    EXPECT_NEAR(r.anchoredPosition().y, 5.f + 10.f, 1e-2f) << "|sin(pi/2)| at half a second";
    EXPECT_FLOAT_EQ(r.anchoredPosition().x, 5.f);

    engine::Object& spinner = Make("Spinner");
    spinner.transform().SetLocalRotation(engine::Mathf::Euler(0.f, 45.f, 0.f));
    spinner.AddComponent<KRotate>().speed = {0.f, 10.f, 0.f};
    // Three frames give 3 * 10 = 30 degrees. Scaling by the frame time would give 15, and adding
    // to the initial 45 would give 75.
    Step(3, 0.5);
    EXPECT_NEAR(engine::Mathf::ToEuler(spinner.transform().localRotation()).y, 30.f, 1e-3f)
        << "10 degrees a frame whatever the frame time, from the identity";

    engine::Object& target = Make("Pop");
    KScale& scale = Make("Scaler").AddComponent<KScale>();
    scale.target.Reset(&target.transform());
    scale.scaleDownSpeed = 2.f;
    scale.autoHide = true;
    scale.Play();
    EXPECT_EQ(target.transform().localScale(), glm::vec3(2.f));
    // Half a second at 2 units a second takes the scale from 2 down to its minimum of 1.
    Step(16, 1.0 / 32);
    EXPECT_EQ(target.transform().localScale(), glm::vec3(1.f));
    EXPECT_FALSE(target.activeSelf()) << "hidden at the minimum";
    scale.Play();
    scale.Play();
    EXPECT_TRUE(target.activeSelf());
    // A quarter second at speed 2 takes off 0.5. If both Play calls were shrinking the target, it
    // would already be at 1.
    Step(8, 1.0 / 32);
    EXPECT_FLOAT_EQ(scale.currentScale, 1.5f) << "a second Play does not shrink twice as fast";
}

TEST_F(WidgetsTest, ParticleSwitchPlaysOneAndStopsTheOthers) {
    engine::Object& o = Make("Switch");
    KParticleSystem& sw = o.AddComponent<KParticleSystem>();
    // Two systems share a name, so playing by name has to start both, while PlayAt picks a single
    // one by index.
    for (const char* n : {"smoke", "fire", "smoke"}) sw.states.emplace_back(&Make(n).AddComponent<engine::ParticleSystem>());
    sw.PlayAt(1);
    EXPECT_TRUE(sw.states[1]->isPlaying());
    EXPECT_FALSE(sw.states[0]->object().activeSelf());
    sw.Play("smoke");
    EXPECT_TRUE(sw.states[0]->isPlaying());
    EXPECT_TRUE(sw.states[2]->isPlaying());
    EXPECT_FALSE(sw.states[1]->object().activeSelf());
    // An index that matches no entry leaves every system switched off.
    sw.PlayAt(-1);
    for (const auto& s : sw.states) EXPECT_FALSE(s->object().activeSelf());
    // The static forms must accept null; returning normally is all that is checked here.
    KParticleSystem::Play(nullptr);
    KParticleSystem::Stop(nullptr);
}

}  // namespace

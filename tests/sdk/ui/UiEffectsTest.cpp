/*
 * Checks the UI effects mostly by their geometry: a test builds an element's mesh directly, with
 * no rendering, and compares vertex colours, positions and indices with values worked out by hand.
 * UIGradient and SpriteFlip sit on the same object as an Image or Text and change the mesh that
 * element's BuildMesh delivers, while UIParticle makes its own quads from a particle system.
 * SpriteAnimator is the exception: it changes the image's sprite over time, so its test steps
 * frames instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "sdk/foundation/ui/effects/SpriteAnimator.h"
#include "sdk/foundation/ui/effects/SpriteFlip.h"
#include "sdk/foundation/ui/effects/UIGradient.h"
#include "sdk/foundation/ui/effects/UIParticle.h"
#include "tests/sdk/ui/UiKitFixture.h"

namespace {

using engine::Color;
using engine::ui::UiMesh;
using Halvern::UI::Util::SpriteFlip;
using Halvern::UI::Util::UIGradient;
using Halvern::UI::Util::UIParticle;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Failures are reported at the lines in here, not at the caller, so the text passed in has to tell
// which case went wrong.
void ExpectColor(const Color& c, const Color& want, const char* what) {
    EXPECT_NEAR(c.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(c.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(c.b, want.b, 1e-4f) << what;
    EXPECT_NEAR(c.a, want.a, 1e-4f) << what;
}

class UiEffectsTest : public sdk_testing::UiKitWorld {};

TEST_F(UiEffectsTest, AGradientRunsFromColor2AtTheBottomToColor1AtTheTop) {
    auto& rt = Rect("Img", {200, 100});
    auto& img = rt.object().AddComponent<engine::ui::Image>();
    auto& grad = rt.object().AddComponent<UIGradient>();
    grad.Set(kRed, kBlue, 0.f);
    UiMesh mesh;
    img.BuildMesh(mesh);
    // The rect's pivot is its centre, so the lower corners have a negative y and the upper ones a
    // positive y.
    for (const auto& v : mesh.vertices()) ExpectColor(v.color, v.position.y < 0.f ? kBlue : kRed, "bottom blue, top red");

    // With the pivot at 0.5 it is pure red from the middle upward.
    grad.SetPivot(0.5f);
    auto& mid = Rect("Mid", {200, 100}, nullptr, {0.5f, 0.f});  // a rect from y 0 to 100
    mid.object().AddComponent<engine::ui::Image>();
    auto& g2 = mid.object().AddComponent<UIGradient>();
    g2.Set(kRed, kBlue, 0.f);
    g2.SetPivot(0.5f);
    // BuildMesh has to replace what the mesh held: blue corners left over from the first image
    // would fail the loop below.
    mid.object().GetComponent<engine::ui::Image>()->BuildMesh(mesh);
    for (const auto& v : mesh.vertices()) {
        // The pivot shifts the blend upward by 0.5: the bottom goes from 0 to 0.5, an even mix of
        // red and blue, and the top from 1 to 1.5, which is held at 1, pure red.
        const Color want = v.position.y > 0.f ? kRed : Color{0.5f, 0, 0.5f, 1};
        ExpectColor(v.color, want, "bottom half-way, middle and top red");
    }

    // Setters keep the angle modulo 360 (sign kept) and the pivot within -1..1, and ask for a rebuild.
    const auto version = img.verticesVersion();
    // -450 loses one full turn and becomes -90, not 270. The version was read before both setters,
    // so it must have grown by the end.
    grad.SetAngle(-450.f);
    EXPECT_FLOAT_EQ(grad.Angle(), -90.f);
    grad.SetPivot(3.f);
    EXPECT_FLOAT_EQ(grad.Pivot(), 1.f);
    EXPECT_GT(img.verticesVersion(), version);
}

TEST_F(UiEffectsTest, AGradientOnATextColoursEveryGlyphFromItsBottomToItsTop) {
    auto& rt = Rect("Label", {400, 100});
    auto& text = rt.object().AddComponent<engine::ui::Text>();
    text.SetText("AB");
    text.SetFontSize(30);
    text.SetColor({1, 1, 1, 0.5f});
    rt.object().AddComponent<UIGradient>().Set(kRed, kBlue);
    UiMesh mesh;
    text.BuildMesh(mesh);
    // Two glyphs with four corners each.
    ASSERT_EQ(mesh.vertexCount(), 8);
    // Each glyph runs through the whole blend by itself. Measured over the 100 high label instead,
    // glyphs of size 30 would start and end in mixed colours. The alpha of 0.5 is the text's own,
    // multiplied by the gradient's 1.
    for (int q = 0; q < 2; ++q) {
        const auto* v = &mesh.vertices()[static_cast<std::size_t>(q * 4)];
        ExpectColor(v[0].color, {1, 0, 0, 0.5f}, "upper left red");
        ExpectColor(v[1].color, {1, 0, 0, 0.5f}, "upper right red");
        ExpectColor(v[2].color, {0, 0, 1, 0.5f}, "lower right blue");
        ExpectColor(v[3].color, {0, 0, 1, 0.5f}, "lower left blue");
    }
}

TEST_F(UiEffectsTest, SpriteFlipMirrorsAboutTheRectCentreAndReversesTrianglesForOneMirror) {
    auto& rt = Rect("Img", {100, 50}, nullptr, {0.f, 0.f});  // rect (0, 0) to (100, 50), centre (50, 25)
    auto& img = rt.object().AddComponent<engine::ui::Image>();
    auto& flip = rt.object().AddComponent<SpriteFlip>();
    UiMesh plain, mesh;
    // With the effect disabled the image delivers its unflipped quad, the baseline for the
    // mirrored ones.
    flip.SetEnabled(false);
    img.BuildMesh(plain);
    flip.SetEnabled(true);

    struct Case {
        bool h, v;
        bool reversed;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, true, true}, Case{true, true, false}}) {
        flip.Set(c.h, c.v);
        img.BuildMesh(mesh);
        for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
            const glm::vec2 p = plain.vertices()[i].position, q = mesh.vertices()[i].position;
            EXPECT_FLOAT_EQ(q.x, c.h ? 100.f - p.x : p.x) << c.h << c.v;
            EXPECT_FLOAT_EQ(q.y, c.v ? 50.f - p.y : p.y) << c.h << c.v;
        }
        auto indices = plain.indices();
        // One mirror turns the winding of the triangles round, and reversing the index list turns
        // it back. Two mirrors amount to a half turn, which leaves the winding as it was.
        if (c.reversed) std::reverse(indices.begin(), indices.end());
        EXPECT_EQ(mesh.indices(), indices) << c.h << c.v;
    }

    // Lying down turns the picture a quarter turn inside the same rect.
    flip.Set(false, false, true);
    img.BuildMesh(mesh);
    // A bare quarter turn of 100 x 50 about (50, 25) would reach from y -25 to 75, so these bounds
    // also show that the turned picture is fitted back into the rect.
    for (const auto& v : mesh.vertices()) {
        EXPECT_GE(v.position.x, -1e-3f);
        EXPECT_LE(v.position.x, 100.f + 1e-3f);
        EXPECT_GE(v.position.y, -1e-3f);
        EXPECT_LE(v.position.y, 50.f + 1e-3f);
    }
    EXPECT_NEAR(mesh.vertices()[0].position.x, 100.f, 1e-3f) << "the lower left corner goes to the lower right";
    EXPECT_NEAR(mesh.vertices()[0].position.y, 0.f, 1e-3f);
}

TEST_F(UiEffectsTest, ARotatedParticleQuadKeepsItsWidthAndHeight) {
    UiMesh mesh;
    UIParticle::QuadInput in;
    // Away from the origin and not square, so that turning about the wrong point or swapping the
    // sides shows up.
    in.position = {10, 20};
    in.size = {40, 10};
    for (float rotation : {0.f, 30.f, 90.f, -135.f}) {
        // Each angle starts from an empty mesh, so the four vertices checked below are its own.
        mesh.Clear();
        in.rotation = rotation;
        UIParticle::AddQuad(mesh, in);
        const auto& v = mesh.vertices();
        ASSERT_EQ(v.size(), 4u);
        EXPECT_NEAR(glm::length(v[3].position - v[0].position), 40.f, 1e-3f) << "width at " << rotation;
        EXPECT_NEAR(glm::length(v[1].position - v[0].position), 10.f, 1e-3f) << "height at " << rotation;
        // A dot product grows with both side lengths, here 40 x 10, so its tolerance is wider than
        // that of the lengths.
        EXPECT_NEAR(glm::dot(v[3].position - v[0].position, v[1].position - v[0].position), 0.f, 1e-2f) << "square corners";
        const glm::vec2 centre = (v[0].position + v[2].position) * 0.5f;
        EXPECT_NEAR(centre.x, 10.f, 1e-4f);
        EXPECT_NEAR(centre.y, 20.f, 1e-4f);
    }
}

TEST_F(UiEffectsTest, AUIParticleDrawsTheLiveParticlesOfItsSystemAndNothingWithoutOne) {
    auto& lone = Rect("Lone", {100, 100});
    auto& empty = lone.object().AddComponent<UIParticle>();
    UiMesh mesh;
    empty.BuildMesh(mesh);
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    auto& rt = Rect("Sparks", {100, 100});
    // Kept inactive while it is put together, so that playOnAwake is already off and the renderer
    // is already there when the components wake.
    rt.object().SetActive(false);
    auto& ps = rt.object().AddComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.startSpeed = 0.f;
    ps.startSize = 8.f;
    auto& renderer = rt.object().AddComponent<engine::Renderer>();
    auto& up = rt.object().AddComponent<UIParticle>();
    rt.object().SetActive(true);
    EXPECT_FALSE(renderer.enabled()) << "the system is drawn only through the UI";
    EXPECT_TRUE(up.DrawsOwnMesh());
    ps.Emit(3);
    up.BuildMesh(mesh);
    // Three particles with four corners each. Corners 0 and 2 lie opposite each other, so their
    // distance in x is the start size.
    ASSERT_EQ(mesh.vertexCount(), 12);
    EXPECT_NEAR(mesh.vertices()[2].position.x - mesh.vertices()[0].position.x, 8.f, 1e-4f);
    up.Replay();
    up.BuildMesh(mesh);
    EXPECT_EQ(mesh.vertexCount(), 0) << "a replay starts from nothing";
}

TEST_F(UiEffectsTest, SpriteAnimatorStepsOnceAndStaysOnTheLastAndAnEmptyLoopEnds) {
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    auto& rt = Rect("Anim", {10, 10});
    auto& img = rt.object().AddComponent<engine::ui::Image>();
    auto& anim = rt.object().AddComponent<Halvern::Util::SpriteAnimator>();
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(std::make_unique<engine::Sprite>());
        anim.m_Sprites.emplace_back(sprites.back().get());
    }
    anim.m_Image = &img;
    anim.m_Interval = 0.1f;
    anim.Play(false);
    std::vector<engine::Sprite*> seen;
    // 60 frames of 0.01 second are twice the 0.3 seconds that three sprites need. The list grows
    // only when the sprite changes and is first read before any step, so Play has to set the first
    // sprite at once, and a wrap back to the start would add a fourth entry.
    for (int frame = 0; frame < 60; ++frame) {
        if (seen.empty() || seen.back() != img.sprite()) seen.push_back(img.sprite());
        Step(1, 0.01);
    }
    EXPECT_EQ(seen, (std::vector<engine::Sprite*>{sprites[0].get(), sprites[1].get(), sprites[2].get()}));
    EXPECT_EQ(img.sprite(), sprites[2].get());

    anim.m_Sprites.clear();
    anim.Play(true);  // would never wait if it looped over nothing
    Step(3);
    // An empty list leaves the image with the sprite it had instead of clearing it.
    EXPECT_EQ(img.sprite(), sprites[2].get());
}

}  // namespace

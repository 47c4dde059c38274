/*
 * Checks the quads that images are drawn with: their corners and the part of the texture each
 * corner shows. Most cases feed a hand-made ImageGeometryInput to ImageGeometry::Build and need no
 * world. The last test goes through Image and RawImage components on a canvas, to show that they
 * pass on their rect, sprite and settings. In the quads, position 0 is the lower left and position
 * 2 the upper right, with uv in the same order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine::ui;
using engine::Rect;

// Area of a quad (a triangle when its last corner repeats), by the shoelace formula.
float Area(const UiQuad& q) {
    float a = 0.f;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p = q.position[i], n = q.position[(i + 1) % 4];
        a += p.x * n.y - n.x * p.y;
    }
    return std::fabs(a) * 0.5f;
}

// Every corner's UV is where that point of the drawn area falls on the sprite.
void ExpectUvFollowsPosition(const std::vector<UiQuad>& quads, const Rect& area, const Rect& uv) {
    for (const auto& q : quads)
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 n = (q.position[i] - area.min()) / area.size();
            EXPECT_NEAR(q.uv[i].x, uv.x + n.x * uv.width, 1e-4f);
            EXPECT_NEAR(q.uv[i].y, uv.y + n.y * uv.height, 1e-4f);
        }
}

// The sprite of these cases: 64 x 32 pixels at (64, 32) of a 256 x 128 texture, one pixel per unit.
ImageGeometryInput Sprite(ImageType type, Rect rect = {0, 0, 100, 100}) {
    ImageGeometryInput in;
    in.rect = rect;
    in.type = type;
    in.hasSprite = true;
    // The pixel rect as shares of the texture: 64 / 256 and 32 / 128 for the corner, and the same
    // two quotients for the size.
    in.uv = {0.25f, 0.25f, 0.25f, 0.25f};
    in.spriteSize = {64, 32};
    return in;
}

TEST(ImageGeometry, SimpleSlicedAndTiledQuadsWithTheirUvs) {
    auto simple = ImageGeometry::Build(Sprite(ImageType::Simple, {-50, -25, 100, 50}));
    ASSERT_EQ(simple.size(), 1u);
    EXPECT_EQ(simple[0].position[0], glm::vec2(-50, -25));
    EXPECT_EQ(simple[0].position[2], glm::vec2(50, 25));
    EXPECT_EQ(simple[0].uv[0], glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(simple[0].uv[2], glm::vec2(0.5f, 0.5f));

    // The 2:1 sprite in a 200 x 200 rect keeps its aspect: 200 x 100, placed by the pivot.
    for (float pivotY : {0.f, 0.5f, 1.f}) {
        // The fitted image is 100 high in a rect of 200, which leaves 100 spare. The pivot's y is
        // the share of it that goes below: 0 puts the image at 0 to 100, 0.5 at 50 to 150, and 1
        // at 100 to 200.
        auto in = Sprite(ImageType::Simple, {0, 0, 200, 200});
        in.preserveAspect = true;
        in.pivot = {0.5f, pivotY};
        auto q = ImageGeometry::Build(in);
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0].position[0], glm::vec2(0, 100 * pivotY));
        EXPECT_EQ(q[0].position[2], glm::vec2(200, 100 * pivotY + 100));
    }

    // Borders of 8 px (left, right) and 4 px (bottom, top): the corners keep their size.
    auto sliced = Sprite(ImageType::Sliced, {0, 0, 200, 100});
    sliced.border = {8, 4, 8, 4};
    // The same borders twice, in pixels for the positions and as shares of the 256 x 128 texture
    // for the uvs. Both must describe the same lines, or the corners would show the wrong part of
    // the sprite.
    sliced.uvBorder = {8.f / 256, 4.f / 128, 8.f / 256, 4.f / 128};
    auto nine = ImageGeometry::Build(sliced);
    ASSERT_EQ(nine.size(), 9u);
    // The four cut lines on each axis: 200 - 8 = 192 and 100 - 4 = 96 for positions, with the uvs
    // cut inward from 0.25 and 0.5. Cells come row by row from the bottom, so cell (x, y) has
    // index y * 3 + x.
    const float xs[] = {0, 8, 192, 200}, ys[] = {0, 4, 96, 100};
    const float us[] = {0.25f, 0.25f + 8.f / 256, 0.5f - 8.f / 256, 0.5f}, vs[] = {0.25f, 0.25f + 4.f / 128, 0.5f - 4.f / 128, 0.5f};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            SCOPED_TRACE(testing::Message() << "cell " << x << ", " << y);
            const UiQuad& q = nine[static_cast<std::size_t>(y * 3 + x)];
            EXPECT_EQ(q.position[0], glm::vec2(xs[x], ys[y]));
            EXPECT_EQ(q.position[2], glm::vec2(xs[x + 1], ys[y + 1]));
            EXPECT_NEAR(q.uv[0].x, us[x], 1e-6f);
            EXPECT_NEAR(q.uv[0].y, vs[y], 1e-6f);
            EXPECT_NEAR(q.uv[2].x, us[x + 1], 1e-6f);
            EXPECT_NEAR(q.uv[2].y, vs[y + 1], 1e-6f);
        }
    // Narrower than both borders (10 < 16): they shrink evenly to 5 each and the middle closes.
    sliced.rect = {0, 0, 10, 100};
    nine = ImageGeometry::Build(sliced);
    // Cells 0 to 2 are the bottom row. The closed middle cell is still emitted with no width, from
    // 5 to 5, so the right cell keeps index 2.
    EXPECT_EQ(nine[0].position[2].x, 5.f);
    EXPECT_EQ(nine[1].position[0].x, 5.f);
    EXPECT_EQ(nine[1].position[2].x, 5.f);
    EXPECT_EQ(nine[2].position[2].x, 10.f);
    sliced.border = glm::vec4(0.f);
    EXPECT_EQ(ImageGeometry::Build(sliced).size(), 1u) << "no border draws as simple";

    // 64 x 32 tiles over 150 x 40: three columns (the last 22 wide) and two rows (the last 8 high).
    auto tiles = ImageGeometry::Build(Sprite(ImageType::Tiled, {0, 0, 150, 40}));
    ASSERT_EQ(tiles.size(), 6u);
    const UiQuad& last = tiles.back();
    EXPECT_EQ(last.position[0], glm::vec2(128, 32));
    EXPECT_EQ(last.position[2], glm::vec2(150, 40));
    // The last tile starts at 2 x 64 = 128 and 1 x 32 = 32, and shows 22 of 64 pixels across and 8
    // of 32 up. Its uv ends at that share of the sprite instead of squeezing the whole sprite into
    // the remainder.
    EXPECT_NEAR(last.uv[2].x, 0.25f + 0.25f * 22 / 64, 1e-6f) << "the cut tile shows the matching part";
    EXPECT_NEAR(last.uv[2].y, 0.25f + 0.25f * 8 / 32, 1e-6f);
    // Whole tiles would need 1000 columns by 1000 rows, a million quads; the builder has to keep
    // the count within 10000.
    auto many = Sprite(ImageType::Tiled, {0, 0, 64000, 32000});
    EXPECT_LE(ImageGeometry::Build(many).size(), 10000u);
}

TEST(ImageGeometry, FillMethodsCutTheShareFromTheirOrigin) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;                 // of the 100 x 100 rect
        Rect bounds;                // of every corner drawn
    };
    // Partial radial fills are wedges cut by the rect's edge. A third of 90 degrees from the top
    // edge is a 30 degree triangle with legs 100 and 100 x tan 30 = 57.7, so its area is about
    // 2887. A quarter of 180 degrees about (50, 0) sweeps 45 degrees up from the right: legs of 50
    // and 50 give 1250. Bounds are listed as well, because a wedge on the wrong side would have
    // the same area.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.25f, 2500, {0, 0, 25, 100}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.25f, 2500, {75, 0, 25, 100}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, 5000, {0, 50, 100, 50}},
        {"radial 90 about the lower left, clockwise from the top", FillMethod::Radial90, 0, true, 0.5f, 5000, {0, 0, 100, 100}},
        {"radial 90 a third, clockwise", FillMethod::Radial90, 0, true, 1.f / 3, 100 * 100 * std::tan(30 * 3.14159265f / 180) / 2,
         {0, 0, 100 * std::tan(30 * 3.14159265f / 180), 100}},
        {"radial 90 against the clock from the bottom", FillMethod::Radial90, 0, false, 0.25f,
         100 * 100 * std::tan(22.5f * 3.14159265f / 180) / 2, {0, 0, 100, 100 * std::tan(22.5f * 3.14159265f / 180)}},
        {"radial 90 about the upper right", FillMethod::Radial90, 2, false, 1.f, 10000, {0, 0, 100, 100}},
        {"radial 180 about the bottom, a quarter against the clock", FillMethod::Radial180, 0, false, 0.25f, 1250, {50, 0, 50, 50}},
        {"radial 360 half, clockwise from the bottom", FillMethod::Radial360, 0, true, 0.5f, 5000, {0, 0, 50, 100}},
        {"radial 360 half, against the clock from the bottom", FillMethod::Radial360, 0, false, 0.5f, 5000, {50, 0, 50, 100}},
        {"radial 360 a quarter from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f, 2500, {50, 50, 50, 50}},
        {"radial 360 whole", FillMethod::Radial360, 3, true, 1.f, 10000, {0, 0, 100, 100}},
        {"nothing filled", FillMethod::Radial360, 0, true, 0.f, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = Sprite(ImageType::Filled);
        in.fillMethod = c.method;
        in.fillOrigin = c.origin;
        in.fillClockwise = c.clockwise;
        in.fillAmount = c.amount;
        const auto quads = ImageGeometry::Build(in);
        float area = 0.f;
        // Starts inside out, so the first corner sets both ends. Without quads they would keep
        // these extremes, which is why the empty case skips the bounds below.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& q : quads) {
            area += Area(q);
            for (const auto& p : q.position) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
        EXPECT_NEAR(area, c.area, 0.05f);
        if (quads.empty()) {
            EXPECT_EQ(c.area, 0.f);
            continue;
        }
        EXPECT_NEAR(lo.x, c.bounds.xMin(), 1e-3f);
        EXPECT_NEAR(lo.y, c.bounds.yMin(), 1e-3f);
        EXPECT_NEAR(hi.x, c.bounds.xMax(), 1e-3f);
        EXPECT_NEAR(hi.y, c.bounds.yMax(), 1e-3f);
        // A cut shape must reveal its part of the sprite, not squeeze the whole sprite into it, so
        // the uvs are measured against the full rect.
        ExpectUvFollowsPosition(quads, in.rect, in.uv);
    }
}

using ImageTest = engine::testing::UiWorld;

TEST_F(ImageTest, AnImageGivesItsSpritesGeometryInItsRect) {
    Canvas& canvas = MakeCanvas("HUD");
    // The 200 x 40 rect is centred on its pivot, so local positions run from -100 to 100 and from
    // -20 to 20. The first sliced cell therefore ends at -100 + 8 = -92 and -20 + 4 = -16.
    auto& rt = MakeRect("Bar", canvas.object(), {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 40});
    auto& image = rt.object().AddComponent<Image>();
    EXPECT_EQ(image.Quads().size(), 1u) << "without a sprite, a plain rectangle";
    engine::Texture2D texture(256, 128);
    // The test keeps ownership and hands the image a plain pointer, so the sprite has to live as
    // long as Quads is called. The texture is declared first and is thus destroyed after the
    // sprite that refers to it.
    auto sprite = engine::Sprite::Make(&texture, Rect{64, 32, 64, 32}, {0.5f, 0.5f}, 100.f);
    sprite->SetBorder({8, 4, 8, 4});
    image.SetSprite(sprite.get());
    image.SetType(ImageType::Sliced);
    const auto nine = image.Quads();
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_EQ(nine[0].position[0], glm::vec2(-100, -20));
    EXPECT_EQ(nine[0].position[2], glm::vec2(-92, -16));
    EXPECT_NEAR(nine[8].uv[2].x, 0.5f, 1e-6f);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    // Half of the width ends at x 0, and the uv stops halfway through the sprite: 0.25 + 0.5 x
    // 0.25 = 0.375.
    image.SetFillAmount(0.5f);
    const auto half = image.Quads();
    ASSERT_EQ(half.size(), 1u);
    EXPECT_EQ(half[0].position[2], glm::vec2(0, 20));
    EXPECT_NEAR(half[0].uv[2].x, 0.375f, 1e-6f);

    auto& rawRt = MakeRect("Photo", canvas.object(), {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50});
    auto& raw = rawRt.object().AddComponent<RawImage>();
    // A negative width runs u backwards from its start: 1 at the left edge and 1 - 1 = 0 at the
    // right, while v still goes from 0 to 1. The positions are not mirrored.
    raw.SetUvRect(Rect{1, 0, -1, 1});  // flipped across
    const auto flipped = raw.Quads();
    ASSERT_EQ(flipped.size(), 1u);
    EXPECT_EQ(flipped[0].position[0], glm::vec2(-50, -25));
    EXPECT_EQ(flipped[0].uv[0], glm::vec2(1, 0));
    EXPECT_EQ(flipped[0].uv[2], glm::vec2(0, 1));
}

}  // namespace

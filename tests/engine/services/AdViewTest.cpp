// Banners and medium rectangles of the ad mediation stand-in as the window draws them: where,
// how big, and only while shown and filled.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/Device.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/services/AdMediation.h"
#include "engine/services/CallLog.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::services::AdKind;
using engine::services::AdMediation;
using engine::services::AdNotice;
using engine::services::AdPosition;

class AdViewTest : public engine::testing::UiWorld {
protected:
    // Settings go in before InitializeSdk so that it runs with them, and the final Step gives the
    // zero-delay initialisation a frame to come through before a test creates a view.
    void SetUp() override {
        UiWorld::SetUp();
        engine::Device::SetScreen({1000, 2000, 320.f, {0, 0, 1000, 2000}});  // two pixels a point
        AdMediation::Configure({{"initDelay", 0}, {"loadDelay", 0.5}, {"fillRate", 1}});
        AdMediation::SetSdkKey(std::string(86, 'k'));
        AdMediation::InitializeSdk();
        Step();
    }
    // The screen rect of a drawn element of the view's canvas, or none when the view is not drawn.
    static std::optional<Rect> Drawn(const std::string& view, const std::string& element) {
        engine::ui::CanvasSystem::Update();
        for (const auto& batch : engine::ui::CanvasSystem::Batches()) {
            if (!batch.canvas || batch.canvas->object().name() != view) continue;
            for (const auto& item : batch.items) {
                const engine::ui::Graphic* g = item.graphic.Get();
                if (!g || g->object().name() != element) continue;
                // Corners 0 and 2 lie diagonally opposite; taking the minimum and maximum gives a
                // proper rect whichever of the two is the lower left.
                const glm::vec2 lo = glm::min(glm::vec2(item.corners[0]), glm::vec2(item.corners[2]));
                const glm::vec2 hi = glm::max(glm::vec2(item.corners[0]), glm::vec2(item.corners[2]));
                return Rect::MinMax(lo, hi);
            }
        }
        return std::nullopt;
    }
    // Forty frames of a sixtieth of a second are about 0.67 s, past the load delay of 0.5 s.
    void Load() { Step(40); }
};

TEST_F(AdViewTest, AViewIsDrawnWhereItWasCreatedWhileShownAndFilled) {
    struct Case {
        const char* name;
        AdKind kind;
        AdPosition position;
        const char* view;
        Rect frame, creative;
    };
    // At two pixels a point the 640 x 100 creative is 320 x 50 points and the 600 x 500 rectangle
    // is 300 x 250. The banner's frame spans the full width with the creative centred in it, (1000
    // - 640) / 2 = 180, and at the top it starts at 2000 - 100 = 1900. The medium rectangle has no
    // strip, so frame and creative agree: (1000 - 600) / 2 = 200.
    const Case cases[] = {
        {"bottom banner", AdKind::Banner, AdPosition::BottomCenter, "AdBanner", Rect{0, 0, 1000, 100},
         Rect{180, 0, 640, 100}},
        {"top banner", AdKind::Banner, AdPosition::TopCenter, "AdBanner", Rect{0, 1900, 1000, 100},
         Rect{180, 1900, 640, 100}},
        {"medium rectangle", AdKind::MRec, AdPosition::BottomCenter, "AdMRec", Rect{200, 0, 600, 500},
         Rect{200, 0, 600, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = std::string(c.view) + "-" + c.name;
        AdMediation::Create(c.kind, id, c.position);
        AdMediation::ShowView(c.kind, id);
        Step();
        EXPECT_FALSE(Drawn(c.view, "Frame")) << "nothing to draw before the ad has loaded";
        Load();
        auto frame = Drawn(c.view, "Frame");
        auto creative = Drawn(c.view, "Creative");
        ASSERT_TRUE(frame && creative);
        EXPECT_EQ(*frame, c.frame);
        EXPECT_EQ(*creative, c.creative);

        AdMediation::HideView(c.kind, id);
        Step();
        EXPECT_FALSE(Drawn(c.view, "Frame"));
        AdMediation::ShowView(c.kind, id);
        // One frame is far shorter than the load delay, so a view drawn here must be using the ad
        // it had before it was hidden.
        Step();
        EXPECT_TRUE(Drawn(c.view, "Frame")) << "a hidden view keeps its ad";
        // Needed for the next case too: both banner cases look for a canvas named "AdBanner", and
        // a leftover one would be found first.
        AdMediation::DestroyView(c.kind, id);
        Step();
        EXPECT_FALSE(Drawn(c.view, "Frame"));
        EXPECT_FALSE(world().Find(c.view)) << "the destroyed view leaves nothing behind";
    }
}

TEST_F(AdViewTest, TheBannerStripTakesItsBackgroundColour) {
    AdMediation::Create(AdKind::Banner, "b", AdPosition::BottomCenter);
    Load();
    AdMediation::SetBannerBackgroundColor("b", "#000000");
    AdMediation::ShowView(AdKind::Banner, "b");
    Step();
    engine::ui::CanvasSystem::Update();
    // Starts as white, so the comparison with black fails if no element named "Frame" is drawn.
    engine::Color frame = engine::Color::White();
    for (const auto& batch : engine::ui::CanvasSystem::Batches())
        for (const auto& item : batch.items)
            if (item.graphic && item.graphic->object().name() == "Frame") frame = item.color;
    EXPECT_EQ(frame, engine::Color::Black());
    // Eight digits put alpha first: 80 is 128, so alpha is 128 / 255, and FF makes red 1. The
    // six-digit form above came out fully opaque. The view is already shown here, and the new
    // colour has to arrive with a canvas update alone, without a frame.
    AdMediation::SetBannerBackgroundColor("b", "#80FF0000");
    engine::ui::CanvasSystem::Update();
    for (const auto& batch : engine::ui::CanvasSystem::Batches())
        for (const auto& item : batch.items)
            if (item.graphic && item.graphic->object().name() == "Frame") frame = item.color;
    EXPECT_NEAR(frame.r, 1.f, 1e-6);
    EXPECT_NEAR(frame.a, 128.f / 255.f, 1e-6);
}

TEST_F(AdViewTest, AViewThatDidNotFillDrawsNothing) {
    // Replaces the fixture's fill rate before the view is created, so its first load already fails
    // to fill. Load then runs past the delay, which makes the empty screen the result of the
    // missing ad and not of waiting; the ShowView call is logged all the same.
    AdMediation::Configure({{"initDelay", 0}, {"loadDelay", 0.5}, {"fillRate", 0}});
    AdMediation::Create(AdKind::MRec, "m", AdPosition::BottomCenter);
    AdMediation::ShowView(AdKind::MRec, "m");
    Load();
    EXPECT_EQ(engine::services::CallLog::Of("AdMediation", "ShowView").size(), 1u);
    EXPECT_FALSE(Drawn("AdMRec", "Frame"));
}

}  // namespace

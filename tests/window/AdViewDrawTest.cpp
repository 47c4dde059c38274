// The ad mediation stand-in's banner and medium rectangle in a real window.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Device.h"
#include "engine/services/AdMediation.h"
#include "tests/window/WindowFixture.h"

namespace windowtests {
namespace {

using engine::services::AdKind;
using engine::services::AdMediation;
using engine::services::AdPosition;

constexpr Rgb kCreative{217, 217, 224}, kBlack{0, 0, 0};

class AdViewDrawTest : public WindowWorld {
protected:
    void SetUp() override {
        WindowWorld::SetUp();
        // 0.4 pixels a point: a 20 px banner with a 128 px ad, a 120 x 100 medium rectangle.
        const float w = static_cast<float>(window->width()), h = static_cast<float>(window->height());
        // At 0.4 px a point, the usual 320 x 50 banner becomes 128 x 20 px and the 300 x 250
        // rectangle 120 x 100 px, so both fit the 160 x 120 window.
        engine::Device::SetScreen({window->width(), window->height(), 64.f, {0, 0, w, h}});
        MakeCanvas();
        // A load takes 0.1 s, about 6 frames, so the Step(10) after each ShowView leaves time for
        // the ad to arrive.
        AdMediation::Configure({{"initDelay", 0}, {"loadDelay", 0.1}});
        AdMediation::SetSdkKey(std::string(86, 'k'));
        AdMediation::InitializeSdk();
        Step(2);
    }
};

TEST_F(AdViewDrawTest, TheBannerDrawsAtTheBottomWhileShownAndTheMediumRectangleAboveTheGame) {
    ASSERT_EQ(window->width(), 160);
    ASSERT_EQ(window->height(), 120);
    AdMediation::Create(AdKind::Banner, "b", AdPosition::BottomCenter);
    AdMediation::SetBannerBackgroundColor("b", "#000000");
    AdMediation::ShowView(AdKind::Banner, "b");
    Step(10);
    auto shot = Shot();
    // Sampled far above the strip, this is the colour of an empty window, which saves writing the
    // clear colour into the test.
    const Rgb clear = At(*shot, 80, 110);
    // The 128 px ad is centred in 160 px and covers x from 16 to 143. So 22 and 138 fall on it,
    // while 5 and 155 fall on the black strip beside it.
    EXPECT_TRUE(Near(At(*shot, 22, 3), kCreative)) << "the ad in the middle of the strip";
    EXPECT_TRUE(Near(At(*shot, 138, 17), kCreative));
    EXPECT_TRUE(Near(At(*shot, 5, 10), kBlack)) << "the strip's background beside it";
    EXPECT_TRUE(Near(At(*shot, 155, 10), kBlack));
    EXPECT_EQ(At(*shot, 80, 25), clear) << "and nothing above its 20 px";

    AdMediation::HideView(AdKind::Banner, "b");
    Step();
    shot = Shot();
    EXPECT_EQ(At(*shot, 22, 3), clear);
    EXPECT_EQ(At(*shot, 5, 10), clear);

    AdMediation::Create(AdKind::MRec, "m", AdPosition::BottomCenter);
    AdMediation::ShowView(AdKind::MRec, "m");
    Step(10);
    shot = Shot();
    // The 120 px rectangle covers x from 20 to 139 and y from 0 to 99, so the samples at 25 and 95
    // hit it and those at 15 and 105 miss.
    EXPECT_TRUE(Near(At(*shot, 80, 95), kCreative));
    EXPECT_TRUE(Near(At(*shot, 25, 5), kCreative));
    EXPECT_EQ(At(*shot, 15, 5), clear) << "120 px wide, centred";
    EXPECT_EQ(At(*shot, 80, 105), clear) << "100 px high";
}

}  // namespace
}  // namespace windowtests

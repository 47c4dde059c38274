// The SDK's game-facing helpers as the game sees them while no ad manager stands behind them.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/services/CallLog.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/services/ads/AdsHelper.h"
#include "sdk/services/analytics/AnalyticsHelper.h"

namespace {

using namespace Halvern::DudozaDed::Ads;
using Halvern::DudozaDed::Analytics::AnalyticsHelper;

class AdsHelperTest : public sdk_testing::ResourceWorld {
protected:
    // The call log is static state shared between tests, so it is emptied here to keep earlier
    // calls out of the counts.
    void SetUp() override {
        ResourceWorld::SetUp();
        Halvern::RegisterHalvernTypes();
        engine::services::CallLog::Clear();
    }
    std::vector<engine::services::ServiceCall> Calls(const char* service, const char* call = "") {
        return engine::services::CallLog::Of(service, call);
    }
};

TEST_F(AdsHelperTest, BannerLoadsOnceAndShowsOnlyAfterLoad) {
    // A Show before any Load logs an error and changes nothing. It does not reach the ad manager
    // either: the manager's line is counted once at the end although Show is called twice.
    AdsHelper::Banner::Show();
    EXPECT_EQ(log().Count(engine::LogType::Error, "[AdsHelper_Banner.Show]"), 1);
    EXPECT_FALSE(AdsHelper::Banner::IsVisibled());
    AdsHelper::Banner::Hide();  // before any Show: nothing
    AdsHelper::Banner::Load(EBannerPosition::Top);
    // The second Load is ignored, so the position stays Top.
    AdsHelper::Banner::Load(EBannerPosition::Bottom);
    EXPECT_TRUE(AdsHelper::Banner::IsLoaded());
    EXPECT_EQ(AdsHelper::Banner::BannerPositionEnum(), EBannerPosition::Top);
    AdsHelper::Banner::Show();
    EXPECT_TRUE(AdsHelper::Banner::IsVisibled());
    AdsHelper::Banner::Hide();
    // Of the three Hide calls only the middle one gets as far as the ad manager; the first has no
    // banner to hide and this one finds it hidden already.
    AdsHelper::Banner::Hide();
    EXPECT_FALSE(AdsHelper::Banner::IsVisibled());
    // Without an ad manager the banner calls stop there, each once.
    EXPECT_EQ(log().Count(engine::LogType::Log, "[HV.AdManager.ShowBanner] STOP | enable: False"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Log, "[HV.AdManager.HideBanner] STOP | false == IsVisibleBanner"), 1);
}

TEST_F(AdsHelperTest, InterstitialCompletesAtOnceAndMarksTheFirstRequest) {
    int done = 0;
    EXPECT_FALSE(AdsHelper::Interstitial::IsAdReady());
    EXPECT_FALSE(AdsHelper::Interstitial::HasNoAds());
    // Nothing advances the game between this call and the checks, so the callback must run inside
    // Show itself.
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Room8, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(engine::Prefs::HasKey("ah_is_fw"));
    EXPECT_FALSE(AdsHelper::Interstitial::IsPending());
    // The ad manager heard the request and, not initialised, answered it at once.
    EXPECT_EQ(log().Count(engine::LogType::Log, "[Halvern.AdsHelper.Interstitial.Show] CALL | AdManager.ShowInterstitialByCondition"), 1);
    // The skip switch is stored in any build but counts only in development builds (this one is not).
    AdsHelper::Interstitial::SetIsOnSkippedCheat(true);
    EXPECT_EQ(engine::Prefs::GetInt("ah_is_sk"), 1);
    EXPECT_FALSE(AdsHelper::Interstitial::IsOnSkippedCheat());
}

TEST_F(AdsHelperTest, AnInterstitialRequestFirstUnloadsTheAssetsNothingHolds) {
    Write("text/held.txt", "held");
    Write("text/loose.txt", "loose");
    auto id = [](const char* path) { return engine::Resources::Load<engine::TextAsset>(path)->InstanceId(); };
    // InstanceId tells whether an asset stayed loaded: the same id means the same instance, a new
    // one means that it was dropped and loaded again.
    const int held = id("text/held"), loose = id("text/loose");
    // The Ref is what sets the two assets apart: it holds the first, while the second was loaded
    // without a holder.
    engine::Ref<engine::TextAsset> keep(engine::Resources::Load<engine::TextAsset>("text/held"));

    // With no ads wanted, Show makes no request. This has to be tried first, because the real
    // request further down drops the loose asset.
    AdsHelper::Interstitial::SetHasNoAds(true);
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Room8, {});
    EXPECT_EQ(id("text/loose"), loose) << "a request that is not made unloads nothing";

    AdsHelper::Interstitial::SetHasNoAds(false);
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Room8, {});
    EXPECT_EQ(id("text/held"), held);
    EXPECT_NE(id("text/loose"), loose);
}

TEST_F(AdsHelperTest, RewardedVideoFailsAtOnceWithoutAnAdManager) {
    std::vector<bool> results;
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::Unknown, [&](bool ok) { results.push_back(ok); });
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::Office, [&](bool ok) { results.push_back(ok); });
    // Both answers are there straight after the two calls and in their order, so the refusal does
    // not wait for a frame.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(log().Count(engine::LogType::Error, "placement is unknown."), 1);
    // Still requested, under "Unknown"; the manager refuses both at once.
    EXPECT_EQ(log().Count(engine::LogType::Log, "[Halvern.Admanager.ShowRewardedVideo] STOP | placement: Unknown, error singleton"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Log, "[Halvern.Admanager.ShowRewardedVideo] STOP | placement: Office, error singleton"), 1);
    EXPECT_EQ(static_cast<int>(ERewardedPlacement::Office), 99);
}

TEST_F(AdsHelperTest, AnalyticsHelperSendsFunnelsAsTutorialSteps) {
    AnalyticsHelper::SendFunnel_Open("firstopen");
    // An empty name leaves its place between the colons empty, which gives Tutorial::Start.
    AnalyticsHelper::SendFunnel_Start("");
    auto design = Calls("GameAnalytics", "AddDesignEvent");
    ASSERT_EQ(design.size(), 2u);
    // The whole argument object is compared, so an extra argument would fail here too.
    EXPECT_EQ(design[0].args, (nlohmann::ordered_json{{"eventName", "Tutorial:firstopen:Open"}}));
    EXPECT_EQ(design[1].args["eventName"], "Tutorial::Start");
    // The same two funnel calls also go to this second service.
    auto ab = Calls("ABTest", "CustomEvent");
    ASSERT_EQ(ab.size(), 2u);
    EXPECT_EQ(ab[0].args["name"], "Tutorial:firstopen:Open");
}

}  // namespace

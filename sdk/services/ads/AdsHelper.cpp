#include "sdk/services/ads/AdsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Prefs.h"
#include "engine/services/CallLog.h"
#include "sdk/foundation/log/FuncLogPrinter.h"
#include "sdk/foundation/log/LogClassPrinter.h"
#include "sdk/foundation/settings/BuildSetting.h"

namespace Halvern::DudozaDed::Ads {

namespace {

using Json = nlohmann::ordered_json;

struct BannerState {
    bool loaded = false;
    bool visible = false;
    EBannerPosition position = EBannerPosition::Bottom;
};

struct Loggers {
    Util::LogClassPrinter interstitial{"AdsHelper.Interstitial", "ff6347"};
    Util::LogClassPrinter rewarded{"AdsHelper.RewardedVideo", "ff8c00"};
};

struct AdsState {
    BannerState banner;
    Loggers log;
};
engine::Static<AdsState> g_state;
AdsState& TheState() { return g_state.Get(); }

void Record(const char* call, Json args = Json::object()) {
    engine::services::CallLog::Append(AdsHelper::kService, call, std::move(args));
}

}  // namespace

// ---- Banner ----

void AdsHelper::Banner::Load(EBannerPosition position) {
    BannerState& s = TheState().banner;
    if (s.loaded) return;
    s.loaded = true;
    s.position = position;
    Record("Banner.Load", Json{{"position", position == EBannerPosition::Bottom ? "BOTTOM" : "TOP"}});
}

void AdsHelper::Banner::Show() {
    BannerState& s = TheState().banner;
    if (!s.loaded) {
        engine::Log::Error("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
        return;
    }
    s.visible = true;
    Record("Banner.Show");
}

void AdsHelper::Banner::Hide() {
    BannerState& s = TheState().banner;
    if (!s.visible) return;
    s.visible = false;
    Record("Banner.Hide");
}

bool AdsHelper::Banner::IsLoaded() { return TheState().banner.loaded; }
void AdsHelper::Banner::SetIsLoaded(bool on) { TheState().banner.loaded = on; }
bool AdsHelper::Banner::IsVisibled() { return TheState().banner.visible; }
void AdsHelper::Banner::SetIsVisibled(bool on) { TheState().banner.visible = on; }
EBannerPosition AdsHelper::Banner::BannerPositionEnum() { return TheState().banner.position; }
void AdsHelper::Banner::SetBannerPositionEnum(EBannerPosition position) { TheState().banner.position = position; }

// ---- Interstitial ----

bool AdsHelper::Interstitial::HasNoAds() { return false; }
bool AdsHelper::Interstitial::IsAdReady() { return false; }

bool AdsHelper::Interstitial::IsOnSkippedCheat() {
    return BuildSetting::IS_DEV() && engine::Prefs::GetInt(KEY_IS_SKIPPED_CHEAT, 0) == 1;
}
void AdsHelper::Interstitial::SetIsOnSkippedCheat(bool on) { engine::Prefs::SetInt(KEY_IS_SKIPPED_CHEAT, on ? 1 : 0); }
bool AdsHelper::Interstitial::IsFirstWatching() { return engine::Prefs::HasKey(KEY_FIRST_WATCHING); }

void AdsHelper::Interstitial::Show(EInterstitialPlacement placement, engine::Delegate<void()> done) {
    const std::string name = engine::EnumName(placement);
    auto& log = TheState().log.interstitial.GetFuncPrinter("Show");
    log.Begin("placement: " + name);
    if (!engine::Prefs::HasKey(KEY_FIRST_WATCHING)) engine::Prefs::SetInt(KEY_FIRST_WATCHING, 1);
    if (HasNoAds() || IsOnSkippedCheat()) {
        log.Stop(std::string(HasNoAds() ? "Has No ads. placement: " : "Is on skipped cheat. placement: ") + name);
        if (done) done();
        return;
    }
    Record("Interstitial.Show", Json{{"placement", name}});
    log.Call("AdManager.ShowInterstitialByCondition");
    // Without an ad manager the request is refused at once, which completes it.
    log.Callback("AdManager.ShowInterstitialByCondition");
    log.End("placement: " + name);
    if (done) done();
}

// ---- Rewarded video ----

bool AdsHelper::RewardedVideo::IsAdReady() { return false; }

bool AdsHelper::RewardedVideo::IsOnSkippedCheat() {
    return BuildSetting::IS_DEV() && engine::Prefs::GetInt(KEY_IS_SKIPPED_CHEAT, 0) == 1;
}
void AdsHelper::RewardedVideo::SetIsOnSkippedCheat(bool on) { engine::Prefs::SetInt(KEY_IS_SKIPPED_CHEAT, on ? 1 : 0); }

void AdsHelper::RewardedVideo::Show(ERewardedPlacement placement, engine::Delegate<void(bool)> done) {
    const std::string name = engine::EnumName(placement);
    auto& log = TheState().log.rewarded.GetFuncPrinter("Show");
    if (placement == ERewardedPlacement::Unknown) engine::Log::Error("placement is unknown.");
    log.Begin("placement: " + name);
    if (IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: " + name);
        if (done) done(true);
        return;
    }
    Record("RewardedVideo.Show", Json{{"placement", name}});
    log.Call("AdManager.ShowRewardedVideo");
    log.Callback("AdManager.ShowRewardedVideo", "result: FAIL");
    log.End("placement: " + name);
    if (done) done(false);
}

}  // namespace Halvern::DudozaDed::Ads

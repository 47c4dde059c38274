/*
 * Turns a placement request from the game into one ad manager call and one answer to the caller's
 * delegate. An interstitial passes the first-request priming, for ShowWithProb a percentage roll,
 * then the no-ads and skip checks; after that it is parked under a number in the shared state, and
 * the ad manager's callback or the time-out, whichever comes first, claims it by that number.
 * Rewarded videos keep no such record: their delegate travels inside the callback, and the result
 * code is reduced to yes or no. The banner is two flags and a position that guard the order of
 * Load, Show and Hide.
 */
#include "sdk/services/ads/AdsHelper.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Resources.h"
#include "sdk/foundation/log/FuncLogPrinter.h"
#include "sdk/foundation/log/LogClassPrinter.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/services/admanager/AdManager.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/app/App.h"
#include "sdk/services/records/User.h"

namespace Halvern::DudozaDed::Ads {

namespace {

using Halvern::Ads::AdManager;
using Halvern::Core::AnalyticsV2::AnalyticsSender;
using Halvern::Core::AnalyticsV2::EErrorFromType;

// Records what was asked for, not what is on screen: nothing the ad manager does is written back
// here.
struct BannerState {
    bool loaded = false;
    bool visible = false;
    EBannerPosition position = EBannerPosition::Bottom;
};

// The id tells this request from earlier ones whose callbacks may still arrive. The handle stays
// empty when there is no app object to run the time-out.
struct PendingInterstitial {
    int id = 0;
    engine::Delegate<void()> done;
    engine::RoutineHandle timeOut;
};

struct AdsState {
    BannerState banner;
    std::optional<PendingInterstitial> pending;
    int nextRequest = 0;
    bool paused = false;
    Util::LogClassPrinter interstitialLog{"AdsHelper.Interstitial", "ff6347"};
    Util::LogClassPrinter rewardedLog{"AdsHelper.RewardedVideo", "ff8c00"};
};
engine::Static<AdsState> g_state;
AdsState& TheState() { return g_state.Get(); }

// A missing row gives an empty text, which ToInt reads as 0, so callers need no test of their own.
std::string Remote(const std::string& key) {
    const auto* row = Halvern::Statics::DataBase::Get<Halvern::Statics::RemoteConfig>(key);
    return row ? row->value : std::string();
}

// Decimal integer text; anything else (a missing row too) reads 0.
int ToInt(const std::string& text) {
    // Receives how many characters stoi consumed. "12s" yields 12 with 2 of 3 characters used and
    // so reads 0; text without a leading number, or a number too large for int, throws and reads 0
    // too.
    std::size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(text, &used);
    } catch (...) {
        return 0;
    }
    return used == text.size() ? v : 0;
}

// Does its work only while the key is not stored. It sets the last-ad time back by max(interval,
// 30) + 10 seconds, so the interval is already over at the first request: "IS_INTERVAL" 60 gives
// 70 seconds, a missing value gives 40. It must therefore run before the request reaches the ad
// manager.
void Prime() {
    if (engine::Prefs::HasKey(AdsHelper::Interstitial::KEY_FIRST_WATCHING)) return;
    engine::Prefs::SetInt(AdsHelper::Interstitial::KEY_FIRST_WATCHING, 1);
    const int interval = ToInt(Remote("IS_INTERVAL"));
    const auto back = std::chrono::seconds(std::max(interval, 30) + 10);
    const auto now = Halvern::Core::LocalDateTime::Now();
    Halvern::Core::User::SetLastAdTime(
        Halvern::Core::LocalDateTime(now.Utc() - std::chrono::duration_cast<Halvern::Core::LocalDateTime::Ticks>(back),
                                     now.OffsetSeconds()));
}

// Ends request `id` if it is the pending one: its time-out stops, `done` runs once.
void Finish(int id, bool timedOut) {
    AdsState& s = TheState();
    // Drops late answers: if request 1 timed out and request 2 is waiting, the callback of 1 does
    // not match and leaves 2 alone. It also keeps done from running twice, as the record is gone
    // after the first answer.
    if (!s.pending || s.pending->id != id) return;
    PendingInterstitial p = std::move(*s.pending);
    // Emptied before done runs, so that done may itself ask for the next interstitial without
    // being refused as busy.
    s.pending.reset();
    auto& log = s.interstitialLog.GetFuncPrinter("Show");
    // After a time-out this runs inside the time-out routine itself, so there is nothing left to
    // cancel.
    if (!timedOut && !p.timeOut.IsEmpty()) {
        log.Log("Cancel the time-out");
        App::CancelCoroutine(p.timeOut);
    }
    if (p.done) p.done();
}

// Releases the caller only: nothing is cancelled at the ad manager, whose later callback Finish
// then ignores. The wait is in scaled time, as engine::Seconds counts it.
engine::Routine TimeOut(int id) {
    co_await engine::Seconds(AdsHelper::Interstitial::kTimeOutSeconds);
    TheState().interstitialLog.GetFuncPrinter("Show").Stop("Time out");
    Finish(id, true);
}

// Common end of Show and ShowWithProb, both of which prime first. A refused request runs done
// before returning; an accepted one leaves it to Finish.
void RequestInterstitial(const std::string& placement, engine::Delegate<void()> done) {
    AdsState& s = TheState();
    auto& log = s.interstitialLog.GetFuncPrinter("Show");
    if (AdsHelper::Interstitial::HasNoAds()) {
        log.Stop("Has No ads. placement: " + placement);
        if (done) done();
        return;
    }
    if (AdsHelper::Interstitial::IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: " + placement);
        if (done) done();
        return;
    }
    engine::Resources::UnloadUnusedAssets();
    AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
    // Tested after the prompt event, so a busy request has been counted as a prompt too. The
    // waiting record is not touched.
    if (s.pending) {
        log.Stop("Busy: another request is pending. placement: " + placement);
        if (done) done();
        return;
    }
    const int id = ++s.nextRequest;
    // Stored before the ad manager is called, because that may answer before it returns (not
    // initialised or disabled). Finish would otherwise find no record, and done would not run.
    s.pending = PendingInterstitial{id, std::move(done), {}};
    // Without the app object no ad manager was started either, and the request is answered at once.
    if (App::singleton()) s.pending->timeOut = App::Coroutine(TimeOut(id));
    log.Call("AdManager.ShowInterstitialByCondition");
    // The callback carries no result: the caller learns that the request is over, not whether an
    // ad was shown.
    AdManager::ShowInterstitialByCondition(
        [id, placement] {
            auto& cb = TheState().interstitialLog.GetFuncPrinter("Show");
            cb.Callback("AdManager.ShowInterstitialByCondition");
            cb.End("placement: " + placement);
            Finish(id, false);
        },
        placement);
}

// Keeps no pending record and no time-out here: a second request while one waits comes back from
// the ad manager as FAIL and ends in done(false).
void RequestRewarded(const std::string& placement, engine::Delegate<void(bool)> done) {
    auto& log = TheState().rewardedLog.GetFuncPrinter("Show");
    if (AdsHelper::RewardedVideo::IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: " + placement);
        if (done) done(true);
        return;
    }
    AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
    log.Call("AdManager.ShowRewardedVideo");
    AdManager::ShowRewardedVideo(
        [placement, done = std::move(done)](AdManager::Code code) {
            auto& cb = TheState().rewardedLog.GetFuncPrinter("Show");
            cb.Callback("AdManager.ShowRewardedVideo", "result: " + std::string(engine::EnumName(code)));
            cb.End("placement: " + placement);
            // The one code that grants the reward. The user record is updated before done runs.
            if (code == AdManager::Code::REWARED) {
                AnalyticsSender::AdsRewardedVideoEvent().Complete(placement);
                Halvern::Core::User::SetIsRewardShown(true);
                if (done) done(true);
                return;
            }
            // Shown and closed early: it was shown, so no failure to show is reported.
            if (code != AdManager::Code::SUCCESS)
                AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(placement, EErrorFromType::Unknown, 0, "");
            if (done) done(false);
        },
        placement, true, 5.f);
}

}  // namespace

// ---- Banner ----

void AdsHelper::Banner::Load(EBannerPosition position) {
    BannerState& s = TheState().banner;
    if (s.loaded) return;
    s.loaded = true;
    s.position = position;
    AdManager::LoadBanner(position == EBannerPosition::Bottom ? Halvern::Ads::BannerPosiiton::BOTTOM
                                                              : Halvern::Ads::BannerPosiiton::TOP);
}

// Repeated calls are passed on each time, unlike Hide, which clears the flag it tests.
void AdsHelper::Banner::Show() {
    BannerState& s = TheState().banner;
    if (!s.loaded) {
        engine::Log::Error("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
        return;
    }
    s.visible = true;
    AdManager::ShowBanner();
}

void AdsHelper::Banner::Hide() {
    BannerState& s = TheState().banner;
    if (!s.visible) return;
    s.visible = false;
    AdManager::HideBanner();
}

bool AdsHelper::Banner::IsLoaded() { return TheState().banner.loaded; }
// Changes the record without telling the ad manager. After false, the next Load goes through
// again.
void AdsHelper::Banner::SetIsLoaded(bool on) { TheState().banner.loaded = on; }
bool AdsHelper::Banner::IsVisibled() { return TheState().banner.visible; }
void AdsHelper::Banner::SetIsVisibled(bool on) { TheState().banner.visible = on; }
EBannerPosition AdsHelper::Banner::BannerPositionEnum() { return TheState().banner.position; }
void AdsHelper::Banner::SetBannerPositionEnum(EBannerPosition position) { TheState().banner.position = position; }

// ---- Interstitial ----

bool AdsHelper::Interstitial::HasNoAds() { return Halvern::Core::User::NoAds(); }
void AdsHelper::Interstitial::SetHasNoAds(bool on) { Halvern::Core::User::SetNoAds(on); }
bool AdsHelper::Interstitial::IsAdReady() { return AdManager::IsInterstitialReady(); }
bool AdsHelper::Interstitial::Paused() { return TheState().paused; }
void AdsHelper::Interstitial::SetPaused(bool on) { TheState().paused = on; }
bool AdsHelper::Interstitial::IsPending() { return TheState().pending.has_value(); }

bool AdsHelper::Interstitial::IsOnSkippedCheat() {
    return BuildSetting::IS_DEV() && engine::Prefs::GetInt(KEY_IS_SKIPPED_CHEAT, 0) == 1;
}
void AdsHelper::Interstitial::SetIsOnSkippedCheat(bool on) { engine::Prefs::SetInt(KEY_IS_SKIPPED_CHEAT, on ? 1 : 0); }
// Tests that the key exists, not its value: true once Prime or the setter below has stored it.
bool AdsHelper::Interstitial::IsFirstWatching() { return engine::Prefs::HasKey(KEY_FIRST_WATCHING); }
void AdsHelper::Interstitial::SetIsFirstWatching(bool) { engine::Prefs::SetInt(KEY_FIRST_WATCHING, 1); }

void AdsHelper::Interstitial::Show(EInterstitialPlacement placement, engine::Delegate<void()> done) {
    const std::string name = engine::EnumName(placement);
    TheState().interstitialLog.GetFuncPrinter("Show").Begin("placement: " + name);
    Prime();
    RequestInterstitial(name, std::move(done));
}

void AdsHelper::Interstitial::ShowWithProb(EInterstitialPlacement placement, const std::string& probKey,
                                           engine::Delegate<void()> done) {
    const std::string name = engine::EnumName(placement);
    auto& log = TheState().interstitialLog.GetFuncPrinter("ShowWithProb");
    log.Begin("placement: " + name + ",  probKey: " + probKey);
    // Primes even if the roll then refuses the request.
    Prime();
    const int prob = ToInt(Remote(probKey));
    const int roll = engine::Random::Range(1, 100);
    log.Log("prob: " + std::to_string(prob) + ",  rand: " + std::to_string(roll));
    // With 30, rolls 1 to 30 go on and 31 to 99 stop. A missing or unparsable row reads 0 and
    // stops every time; 99 or more always goes on.
    if (prob < roll) {
        log.Stop("prob < rand");
        if (done) done();
        return;
    }
    RequestInterstitial(name, std::move(done));
}

// ---- Rewarded video ----

bool AdsHelper::RewardedVideo::IsAdReady() { return AdManager::IsRewardedAdReady(); }

// Has its own key, so rewarded videos and interstitials are skipped independently. A stored 1 has
// no effect outside development builds.
bool AdsHelper::RewardedVideo::IsOnSkippedCheat() {
    return BuildSetting::IS_DEV() && engine::Prefs::GetInt(KEY_IS_SKIPPED_CHEAT, 0) == 1;
}
void AdsHelper::RewardedVideo::SetIsOnSkippedCheat(bool on) { engine::Prefs::SetInt(KEY_IS_SKIPPED_CHEAT, on ? 1 : 0); }

void AdsHelper::RewardedVideo::Show(ERewardedPlacement placement, engine::Delegate<void(bool)> done) {
    const std::string name = engine::EnumName(placement);
    if (placement == ERewardedPlacement::Unknown) engine::Log::Error("placement is unknown.");
    TheState().rewardedLog.GetFuncPrinter("Show").Begin("placement: " + name);
    RequestRewarded(name, std::move(done));
}

void AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement placement, const std::string& extInfo,
                                          engine::Delegate<void(bool)> done) {
    const std::string name = engine::EnumName(placement);
    if (placement == ERewardedPlacement::Unknown) engine::Log::Error("placement is unknown.");
    TheState().rewardedLog.GetFuncPrinter("ShowWithExt").Begin("placement: " + name + ",  extInfo: " + extInfo);
    // The joined text is the placement in the analytics events as well as at the ad manager.
    RequestRewarded(extInfo.empty() ? name : name + extInfo, std::move(done));
}

}  // namespace Halvern::DudozaDed::Ads

/*
 * Drives interstitial, rewarded, banner and medium rectangle ads through the mediation SDK, with
 * header bids attached to some loads. Init starts the SDK, and its start notice passes on the
 * consent, subscribes the handlers and begins the first full-screen loads. A show request stores
 * its callback and a "show" flag; the SDK's later notices, or a timeout, take the callback out and
 * answer it. Failed full-screen and rectangle loads are tried again after a delay. Work that
 * finishes later shares the _alive flag, which the destructor clears, so it can tell that the
 * adapter is gone.
 */
#include "sdk/services/mediation/ApplovinAdapter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/services/AdMediation.h"
#include "engine/services/HeaderBidder.h"
#include "sdk/foundation/log/FuncLogPrinter.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/app/App.h"
#include "sdk/services/consent/UMPHelper.h"
#include "sdk/services/mediation/AmazonSetting.h"
#include "sdk/services/mediation/MediationSetting.h"
#include "sdk/services/records/User.h"

namespace Halvern::Ads::Adapter {

namespace {

using engine::services::AdConsent;
using engine::services::AdEvent;
using engine::services::AdKind;
using engine::services::AdMediation;
using engine::services::AdNotice;
using engine::services::AdPosition;
using engine::services::BidError;
using engine::services::BidResponse;
using engine::services::HeaderBidder;
using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::EErrorFromType;
using Core::AnalyticsV2::RevenuePaidInfo;

// The enumerator's own name is sent as the event name, so renaming an enumerator changes what
// analytics receives.
void Funnel(EInterstitialAdsFunnel e) { AnalyticsSender::CustomEvent().Send(engine::EnumName(e)); }

// The fields are filled by position, so their order here must follow the declaration of
// RevenuePaidInfo.
RevenuePaidInfo Revenue(const AdEvent& e) {
    return {e.info.networkName, e.info.adUnitId, e.info.placement, e.info.networkPlacement, e.info.revenue};
}

// The procedure's finding, as the SDK takes it; anything but a choice or "not required" is no consent.
AdConsent ConsentForSdk() {
    switch (UMPHelper::Consent()) {
        case UserConsent::Given: return AdConsent::Given;
        case UserConsent::NotRequired: return AdConsent::NotRequired;
        default: return AdConsent::Refused;
    }
}

// Attaches the bid (or its error) to the ad unit, then goes on.
HeaderBidder::Answer Attach(AdKind kind, std::string adUnitId, std::function<void()> then) {
    // The closure owns its copy of the id and of the next step, because the bid answer can come
    // after the caller has returned.
    return [kind, id = std::move(adUnitId), then = std::move(then)](const BidResponse* r, const BidError* e) {
        if (r) AdMediation::SetLocalExtraParameter(kind, id, "amazon_ad_response", r->bidId);
        else AdMediation::SetLocalExtraParameter(kind, id, "amazon_ad_error", e ? e->message : "");
        // Runs for a bid and for an error alike, so a failed bid never keeps the ad itself from
        // loading.
        then();
    };
}

}  // namespace

ApplovinAdapter::ApplovinAdapter() = default;
// The flag is shared with pending closures and routines, so it outlives the adapter and they can
// still read it after this.
ApplovinAdapter::~ApplovinAdapter() { *_alive = false; }

std::string ApplovinAdapter::InterstitialAdUnitId() { return BuildSetting::INTERSTITIAL_AD_ID(); }
std::string ApplovinAdapter::RewardedAdUnitId() { return BuildSetting::REWARDED_AD_ID(); }
std::string ApplovinAdapter::BannerAdUnitId() { return BuildSetting::BANNER_AD_ID(); }
std::string ApplovinAdapter::MRECAdUnitId() { return BuildSetting::MREC_AD_ID(); }

// Turns a member handler into a notice that does nothing once the adapter is destroyed. The flag
// is captured by value as a shared pointer; reading it through this would touch a dead object.
ApplovinAdapter::Notice ApplovinAdapter::Guarded(void (ApplovinAdapter::*handler)(const AdEvent&)) {
    return [this, alive = _alive, handler](const AdEvent& e) {
        if (*alive) (this->*handler)(e);
    };
}

// The arguments are taken by value because the routine keeps running after its caller has
// returned. The flag is read after the wait, not before, since the adapter may go away in between.
engine::Routine ApplovinAdapter::After(std::shared_ptr<bool> alive, float seconds, std::function<void()> then) {
    co_await engine::Seconds(seconds);
    if (*alive && then) then();
}

// ---- Start ----

void ApplovinAdapter::Init() {
    // The flag is set before any work, so a second call does nothing, even when the first one
    // stopped for want of a key.
    if (_isInitialized) return;
    _isInitialized = true;
    _initializedAmazon = false;
    const AmazonSetting& amazon = AmazonSetting::Instance();
    // Without an application id _initializedAmazon stays false, and each load below then goes
    // straight to the mediation SDK without asking for a bid.
    if (!amazon.AppId().empty()) {
        HeaderBidder::Initialize(amazon.AppId());
        HeaderBidder::SetMediationNetwork("MAX");
        HeaderBidder::SetLogging(BuildSetting::IS_DEV());
        HeaderBidder::SetTesting(BuildSetting::IS_DEV());
        _initializedAmazon = true;
    }
    // Registered before InitializeSdk so that the start notice cannot arrive before there is
    // someone to take it.
    AdMediation::SetOnSdkInitialized([this, alive = _alive] {
        if (*alive) OnSdkStarted();
    });
    const std::string key = MediationSetting::SdkKey();
    if (key.empty()) {
        // Keys live outside the repository; a build without one plays on without ads.
        _logPrinter.Log("Init", "STOP. no mediation SDK key is set: no ads are served");
        // The SDK is not started, so OnSdkStarted does not run from here: no handlers are
        // subscribed and no first loads are made.
        return;
    }
    AdMediation::SetSdkKey(key);
    AdMediation::InitializeSdk();
    if (BuildSetting::IS_DEV()) AdMediation::SetVerboseLogging(true);
}

void ApplovinAdapter::OnSdkStarted() {
    _logPrinter.Log("OnSdkInitialized", "Begin");
    // The consent is handed over before the first loads below, so they are requested under it. It
    // is read once here; a choice made later is not passed on by this method.
    AdMediation::SetUserConsent(ConsentForSdk());
    AdMediation::SetIsAgeRestrictedUser(false);
    AdMediation::SetDoNotSell(false);

    const AdKind is = AdKind::Interstitial;
    // The handlers are subscribed before LoadInterstitial, otherwise the outcome of the first load
    // could be missed and neither a waiting request nor the retry would follow. The rewarded block
    // keeps the same order.
    AdMediation::Subscribe(is, AdNotice::Loaded, Guarded(&ApplovinAdapter::OnInterstitialLoaded));
    AdMediation::Subscribe(is, AdNotice::LoadFailed, Guarded(&ApplovinAdapter::OnInterstitialLoadFailed));
    AdMediation::Subscribe(is, AdNotice::DisplayFailed, Guarded(&ApplovinAdapter::OnInterstitialDisplayFailed));
    AdMediation::Subscribe(is, AdNotice::Hidden, Guarded(&ApplovinAdapter::OnInterstitialHidden));
    AdMediation::Subscribe(is, AdNotice::RevenuePaid, Guarded(&ApplovinAdapter::OnInterstitialRevenuePaid));
    AdMediation::Subscribe(is, AdNotice::Displayed, Guarded(&ApplovinAdapter::OnInterstitialDisplayed));
    AdMediation::Subscribe(is, AdNotice::Clicked, Guarded(&ApplovinAdapter::OnInterstitialClicked));
    LoadInterstitial();

    const AdKind rv = AdKind::Rewarded;
    AdMediation::Subscribe(rv, AdNotice::Loaded, Guarded(&ApplovinAdapter::OnRewardedLoaded));
    AdMediation::Subscribe(rv, AdNotice::Displayed, Guarded(&ApplovinAdapter::OnRewardedDisplayed));
    AdMediation::Subscribe(rv, AdNotice::LoadFailed, Guarded(&ApplovinAdapter::OnRewardedLoadFailed));
    AdMediation::Subscribe(rv, AdNotice::DisplayFailed, Guarded(&ApplovinAdapter::OnRewardedDisplayFailed));
    AdMediation::Subscribe(rv, AdNotice::ReceivedReward, Guarded(&ApplovinAdapter::OnRewardedReward));
    AdMediation::Subscribe(rv, AdNotice::Clicked, Guarded(&ApplovinAdapter::OnRewardedClicked));
    AdMediation::Subscribe(rv, AdNotice::Hidden, Guarded(&ApplovinAdapter::OnRewardedHidden));
    AdMediation::Subscribe(rv, AdNotice::RevenuePaid, Guarded(&ApplovinAdapter::OnRewardedRevenuePaid));
    LoadRewardedAd();

    const AdKind bn = AdKind::Banner;
    // Unlike the two kinds above, a banner is not loaded at start; LoadBanner or ShowBanner
    // creates it on demand.
    AdMediation::Subscribe(bn, AdNotice::Loaded, Guarded(&ApplovinAdapter::OnBannerLoaded));
    AdMediation::Subscribe(bn, AdNotice::LoadFailed, Guarded(&ApplovinAdapter::OnBannerLoadFailed));
    AdMediation::Subscribe(bn, AdNotice::Clicked, Guarded(&ApplovinAdapter::OnBannerClicked));
    AdMediation::Subscribe(bn, AdNotice::RevenuePaid, Guarded(&ApplovinAdapter::OnBannerRevenuePaid));

    auto& mrec = _logPrinter.GetFuncPrinter("InitMREC");
    // The flag keeps the view from being created and its handlers from being subscribed a second
    // time, should the SDK report its start again.
    if (_isInitedMREC) {
        mrec.Stop("Already initialized");
    } else if (MRECAdUnitId().empty()) {
        mrec.Stop("MREC Uint id is null or empty.");
    } else {
        _isInitedMREC = true;
        AdMediation::Create(AdKind::MRec, MRECAdUnitId(), AdPosition::BottomCenter);
        const AdKind mr = AdKind::MRec;
        AdMediation::Subscribe(mr, AdNotice::Loaded, Guarded(&ApplovinAdapter::OnMRecLoaded));
        AdMediation::Subscribe(mr, AdNotice::LoadFailed, Guarded(&ApplovinAdapter::OnMRecLoadFailed));
        for (AdNotice n : {AdNotice::Clicked, AdNotice::RevenuePaid, AdNotice::Expanded, AdNotice::Collapsed})
            AdMediation::Subscribe(mr, n, Guarded(&ApplovinAdapter::OnMRecLogged));
    }

    // The stored preference makes the debugger open by itself only once per installation's saved
    // preferences, and only in development builds.
    if (BuildSetting::IS_DEV() && engine::Prefs::GetInt(KEY_SDK_TEST, 0) == 0) {
        engine::Prefs::SetInt(KEY_SDK_TEST, 1);
        AdMediation::ShowMediationDebugger();
    }
}

void ApplovinAdapter::OnApplicationPause(bool pauseStatus) {
    // Pauses are reported only while a rewarded request is active, together with the placement of
    // that request.
    if (_rewardedVideoShow) AnalyticsSender::OnApplicationPause(pauseStatus, _rewardedPlacement);
}

// ---- Interstitial ----

void ApplovinAdapter::LoadInterstitial() {
    const std::string id = InterstitialAdUnitId();
    if (id.empty()) {
        engine::Log::Info("[ApplovinAdapter.LoadInterstitial] STOP. interstitial ad unit id is null or empty");
        return;
    }
    const std::string slot = AmazonSetting::Instance().InterstitialSlotId();
    // A bid is asked for only on the first load. Later loads, and loads without a slot id or
    // without a started bidder, go directly to the SDK.
    if (_loadedAmazonInterstitial || slot.empty() || !_initializedAmazon) {
        AdMediation::Load(AdKind::Interstitial, id);
        return;
    }
    // Set before the request rather than in its answer, so a load started while the bid is still
    // pending does not ask for a second one.
    _loadedAmazonInterstitial = true;
    HeaderBidder::RequestVideo(slot, 320, 480, Attach(AdKind::Interstitial, id, [id] {
                                   AdMediation::Load(AdKind::Interstitial, id);
                               }));
}

// Ends the pending request, if there is one. The timer is cancelled first so it cannot answer a
// later request, and a call with nothing pending is harmless.
void ApplovinAdapter::AnswerInterstitial(bool shown) {
    if (!_interstitialTimeOut.IsEmpty()) {
        App::CancelCoroutine(_interstitialTimeOut);
        _interstitialTimeOut = {};
    }
    // The member is emptied before the callback runs, so the callback can ask for another
    // interstitial without being turned away as busy, and no request is answered twice. The
    // explicit nullptr is needed because a moved-from std::function has no guaranteed state.
    auto cb = std::move(_interstitialCallback);
    _interstitialCallback = nullptr;
    if (cb) cb(shown);
}

void ApplovinAdapter::ShowInterstitial(std::function<void(bool)> callback, std::string placement, bool waitUntilLoaded,
                                       float timeOut) {
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_7_CALLBACK);
    // A stored callback of either full-screen kind marks the adapter as busy. The new caller is
    // refused at once and the pending request stays untouched.
    if (_interstitialCallback || _rewardedVideoCallback) {
        _logPrinter.GetFuncPrinter("ShowInterstitial").Stop("busy. placement: " + placement);
        if (callback) callback(false);
        return;
    }
    ShowInterstitialNow(std::move(callback), std::move(placement), waitUntilLoaded, timeOut);
}

// Carries out a request without the busy test. It shows the ad if one is ready, else waits for a
// load when asked to, else answers false. After a successful Show the callback stays stored until
// the hidden or display-failed notice.
void ApplovinAdapter::ShowInterstitialNow(std::function<void(bool)> callback, std::string placement,
                                          bool waitUntilLoaded, float timeOut) {
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_8_ID);
    const std::string id = InterstitialAdUnitId();
    if (id.empty()) {
        if (callback) callback(false);
        return;
    }
    if (!_interstitialTimeOut.IsEmpty()) App::ReleaseCoroutine(_interstitialTimeOut);
    _interstitialPlacement = placement;
    // While this is set, OnInterstitialLoaded treats a finished load as the one the caller waits
    // for and shows it. Each path that ends the request must clear it, or a later background load
    // would open an ad unasked.
    _interstitialShow = true;
    _interstitialCallback = std::move(callback);
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_9_READY);
    if (AdMediation::IsReady(AdKind::Interstitial, id)) {
        Funnel(EInterstitialAdsFunnel::ADFN_ISC_10_CALL);
        AdMediation::Show(AdKind::Interstitial, id, placement);
    } else if (waitUntilLoaded) {
        // The timer is stored before the load begins, so an answer given during the load already
        // finds it to cancel.
        _interstitialTimeOut = App::Coroutine(After(_alive, timeOut, [this] {
            // Cleared first because this code runs inside that very routine; AnswerInterstitial
            // would otherwise try to cancel the routine it is called from.
            _interstitialTimeOut = {};
            _interstitialShow = false;
            AnswerInterstitial(false);
        }));
        LoadInterstitial();
    } else {
        _interstitialShow = false;
        AnswerInterstitial(false);
    }
}

void ApplovinAdapter::OnInterstitialLoaded(const AdEvent&) {
    // A success starts the retry delays over, so the next failure waits 2 s again.
    _retryAttempt = 0;
    if (!_interstitialShow) return;
    // The pending request is carried out now; it is not a new request, so no busy test.
    auto cb = std::move(_interstitialCallback);
    // Taken out of the member and passed back in, since ShowInterstitialNow stores its callback
    // argument there again.
    _interstitialCallback = nullptr;
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_7_CALLBACK);
    // Waiting is off, so an ad that is not ready after all is answered false instead of starting
    // another wait; the 5 s go unused. A request that waited thus sends funnel steps 7, 8 and 9
    // first, and then 7, 8, 9 and 10 once the ad has loaded.
    ShowInterstitialNow(std::move(cb), _interstitialPlacement, false, 5.f);
}

void ApplovinAdapter::OnInterstitialLoadFailed(const AdEvent& e) {
    AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, EErrorFromType::MaxSdk, e.error.code, "");
    // A waiting caller is answered at the first failed load and does not sit out its timeout. The
    // retry below goes on in the background for later requests.
    if (_interstitialShow) {
        _interstitialShow = false;
        AnswerInterstitial(false);
    }
    ++_retryAttempt;
    // The delay doubles with each failure in a row: 2 s after the first, 4 s after the second, and
    // 64 s from the sixth on. The cap also keeps the shift within the range of int.
    const float delay = static_cast<float>(1 << std::min(6, _retryAttempt));
    App::Coroutine(After(_alive, delay, [this] { LoadInterstitial(); }));
}

void ApplovinAdapter::OnInterstitialDisplayFailed(const AdEvent& e) {
    AnalyticsSender::AdsInterstitialEvent().FailedToShow(_interstitialPlacement, EErrorFromType::MaxSdk, e.error.code, "");
    if (_interstitialShow) {
        _interstitialShow = false;
        AnswerInterstitial(false);
    }
}

void ApplovinAdapter::OnInterstitialHidden(const AdEvent&) {
    // Cleared before the next load starts; otherwise the loaded notice of that load would show a
    // second ad right after this one.
    _interstitialShow = false;
    // True is reported here, when the ad has closed, so the caller resumes after it and not when
    // it appears.
    AnswerInterstitial(true);
    LoadInterstitial();
    Core::User::SetLastAdTime(Core::LocalDateTime::Now());
}

void ApplovinAdapter::OnInterstitialClicked(const AdEvent& e) { AnalyticsSender::AdsInterstitialEvent().Click(e.adUnitId); }
void ApplovinAdapter::OnInterstitialRevenuePaid(const AdEvent& e) {
    AnalyticsSender::AdsInterstitialEvent().RevenuePaid(e.adUnitId, Revenue(e));
}
void ApplovinAdapter::OnInterstitialDisplayed(const AdEvent&) { _logPrinter.Log("OnInterstitialDisplayed", ""); }

void ApplovinAdapter::CancelInterstitial() {
    _interstitialShow = false;
    AnswerInterstitial(false);
}

void ApplovinAdapter::HideInterstitial() {
    // The caller waiting on this request is answered, not dropped.
    _interstitialShow = false;
    AnswerInterstitial(false);
}

bool ApplovinAdapter::IsInterstitialReady() {
    const std::string id = InterstitialAdUnitId();
    // The empty id is tested first, so the SDK is never asked about a unit that is not configured.
    return !id.empty() && AdMediation::IsReady(AdKind::Interstitial, id);
}

// ---- Rewarded ----

void ApplovinAdapter::LoadRewardedAd() {
    const std::string id = RewardedAdUnitId();
    if (id.empty()) {
        engine::Log::Info("[ApplovinAdapter.LoadRewardedAd] STOP. reward ad unit id is null or empty.");
        return;
    }
    const std::string slot = AmazonSetting::Instance().RewardedVideoSlotId();
    // As with interstitials, only the first load carries a bid, and the flag is set before the
    // answer comes. The continuation uses members here, so it tests the alive flag itself.
    if (_initializedAmazon && !_isLoadedAmazonRewardedVideo && !slot.empty()) {
        _isLoadedAmazonRewardedVideo = true;
        HeaderBidder::RequestVideo(slot, 320, 480, Attach(AdKind::Rewarded, id, [this, alive = _alive] {
                                       if (*alive) LoadRewardedFromSdk();
                                   }));
        return;
    }
    LoadRewardedFromSdk();
}

void ApplovinAdapter::LoadRewardedFromSdk() {
    const std::string id = RewardedAdUnitId();
    // Zero means that no load has been made since the last success, so this one goes out at once.
    // It also sets the delay, so the next call waits kRewardedRetrySeconds unless OnRewardedLoaded
    // has put it back to zero.
    if (_dealyedLoadTimeRewardedVideo == 0) {
        _dealyedLoadTimeRewardedVideo = kRewardedRetrySeconds;
        AdMediation::Load(AdKind::Rewarded, id);
        return;
    }
    App::Coroutine(After(_alive, _dealyedLoadTimeRewardedVideo, [id] { AdMediation::Load(AdKind::Rewarded, id); }));
}

void ApplovinAdapter::AnswerRewarded(AdManagerCode code) {
    // Emptied before the call, as in AnswerInterstitial, so each stored callback runs at most once
    // and may start a new request.
    auto cb = std::move(_rewardedVideoCallback);
    _rewardedVideoCallback = nullptr;
    if (cb) cb(code);
}

// Polls once per frame until an ad is ready or the time is up. Showing does not answer the caller;
// the hidden or display-failed notice does that later.
engine::Routine ApplovinAdapter::WaitForRewarded(std::shared_ptr<bool> alive, std::string placement, float timeOut) {
    float waited = 0;
    for (;;) {
        // Tested at the start of each round, which is right after each resume, before any member
        // is used.
        if (!*alive) co_return;
        if (AdMediation::IsReady(AdKind::Rewarded, RewardedAdUnitId())) {
            AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
            AdMediation::Show(AdKind::Rewarded, RewardedAdUnitId(), placement);
            co_return;
        }
        // Readiness is tested before the time, so an ad that becomes ready on the last frame is
        // still shown. The limit must be exceeded, not just reached: with a timeout of 5 s and
        // frames of 0.5 s, the wait ends at 5.5 s.
        if (waited > timeOut) {
            AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(placement, EErrorFromType::Unknown, 0, "");
            _rewardedVideoShow = false;
            AnswerRewarded(AdManagerCode::TIME_OUT);
            co_return;
        }
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime();
    }
}

void ApplovinAdapter::ShowRewardedVideo(std::function<void(AdManagerCode)> callback, std::string placement,
                                        bool waitUntilLoaded, float timeOut) {
    const std::string id = RewardedAdUnitId();
    if (id.empty()) {
        if (callback) callback(AdManagerCode::FAIL);
        return;
    }
    _rewardedPlacement = placement;
    _rewardedVideoShow = true;
    // Clears the reward of an earlier video, so it cannot count for this request.
    _isRewarded = false;
    _rewardedVideoCallback = std::move(callback);
    if (AdMediation::IsReady(AdKind::Rewarded, id)) {
        AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
        AdMediation::Show(AdKind::Rewarded, id, placement);
    } else if (waitUntilLoaded) {
        _rewardedWait = App::Coroutine(WaitForRewarded(_alive, placement, timeOut));
    } else {
        _rewardedVideoShow = false;
        AnswerRewarded(AdManagerCode::LOAD_FAIL);
    }
}

// Zero lets the load that follows the next viewing go out without delay.
void ApplovinAdapter::OnRewardedLoaded(const AdEvent&) { _dealyedLoadTimeRewardedVideo = 0; }

void ApplovinAdapter::OnRewardedLoadFailed(const AdEvent& e) {
    AnalyticsSender::AdsRewardedVideoEvent().FailedToLoad(_rewardedPlacement, EErrorFromType::MaxSdk, e.error.code, "");
    // A load that keeps failing waits its delay before the next try, never within this frame.
    if (_dealyedLoadTimeRewardedVideo == 0) _dealyedLoadTimeRewardedVideo = kRewardedRetrySeconds;
    // The delay is not zero at this point, so LoadRewardedFromSdk schedules the load instead of
    // making it now. The delay stays the same however many loads fail, unlike the growing one for
    // interstitials.
    LoadRewardedAd();
}

void ApplovinAdapter::OnRewardedDisplayFailed(const AdEvent& e) {
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, EErrorFromType::MaxSdk, e.error.code, "");
    AnswerRewarded(AdManagerCode::LOAD_FAIL);
    _rewardedVideoShow = false;
    LoadRewardedAd();
}

void ApplovinAdapter::OnRewardedHidden(const AdEvent&) {
    _rewardedVideoShow = false;
    // The answer waits half a second so that a reward notice arriving just after the hidden notice
    // still counts. Reading _isRewarded at once would report such a video as SUCCESS, which means
    // closed without a reward.
    App::Coroutine(After(_alive, 0.5f, [this] {
        if (_isRewarded) AnalyticsSender::AdsRewardedVideoEvent().Complete(_rewardedPlacement);
        AnswerRewarded(_isRewarded ? AdManagerCode::REWARED : AdManagerCode::SUCCESS);
        _rewardedVideoShow = false;
        _isRewarded = false;
    }));
    Core::User::SetLastAdTime(Core::LocalDateTime::Now());
    LoadRewardedAd();
}

void ApplovinAdapter::OnRewardedReward(const AdEvent& e) {
    // Only noted here; the caller learns of it from the delayed answer in OnRewardedHidden.
    _isRewarded = true;
    _logPrinter.Log("OnRewardedAdReceivedReward", e.reward.label + " " + std::to_string(e.reward.amount));
}
void ApplovinAdapter::OnRewardedClicked(const AdEvent& e) { AnalyticsSender::AdsRewardedVideoEvent().Click(e.adUnitId); }
void ApplovinAdapter::OnRewardedRevenuePaid(const AdEvent& e) {
    AnalyticsSender::AdsRewardedVideoEvent().RevenuePaid(e.adUnitId, Revenue(e));
}
void ApplovinAdapter::OnRewardedDisplayed(const AdEvent&) { _logPrinter.Log("OnRewardedAdDisplayed", ""); }

bool ApplovinAdapter::IsRewardedVideoReady() {
    const std::string id = RewardedAdUnitId();
    return !id.empty() && AdMediation::IsReady(AdKind::Rewarded, id);
}

// ---- Banner ----

void ApplovinAdapter::LoadBanner(BannerPosiiton position) {
    if (BannerAdUnitId().empty()) {
        engine::Log::Info("[ApplovinAdapter.LoadBanner] STOP. banner ad unit id is null or empty.");
        return;
    }
    // The second flag covers the time between the request and the creation of the view, when a bid
    // may still be pending.
    if (_bannerLoaded || _bannerProcLoading) {
        engine::Log::Info("[ApplovinAdapter.LoadBanner] BEGIN. already loaded banner.");
        return;
    }
    _bannerProcLoading = true;
    _bannerPosition = position;
    CreateBanner();
}

void ApplovinAdapter::CreateBanner() {
    const std::string slot = AmazonSetting::Instance().BannerSlotId();
    if (_initializedAmazon && !slot.empty()) {
        // The view is created only after the bid answer, so the bid or its error is already
        // attached to the unit when its first ad is requested.
        HeaderBidder::RequestBanner(slot, 320, 50, Attach(AdKind::Banner, BannerAdUnitId(), [this, alive = _alive] {
                                        if (*alive) MakeBanner();
                                    }));
        return;
    }
    MakeBanner();
}

void ApplovinAdapter::MakeBanner() {
    // A late bid answer must not create a second view when one already stands.
    if (_bannerLoaded) return;
    AdMediation::Create(AdKind::Banner, BannerAdUnitId(),
                        _bannerPosition == BannerPosiiton::BOTTOM ? AdPosition::BottomCenter : AdPosition::TopCenter);
    _bannerProcLoading = false;
    _bannerLoaded = true;
    // Carries out a ShowBanner that came before the view existed. _bannerLoaded is already true
    // here, so ShowBanner takes its direct path and does not start another load.
    if (_bannerReservedShow) {
        _bannerReservedShow = false;
        ShowBanner();
    }
}

void ApplovinAdapter::ShowBanner() {
    _bannerShow = true;
    if (_bannerLoaded) {
        AdMediation::SetBannerBackgroundColor(BannerAdUnitId(), "#000000");
        AdMediation::ShowView(AdKind::Banner, BannerAdUnitId());
        return;
    }
    // The wish is recorded before loading, because without a bid LoadBanner creates the view
    // during the call and looks at this flag straight away. If a load is already under way,
    // LoadBanner returns and that load honours the flag.
    _bannerReservedShow = true;
    LoadBanner(_bannerPosition);
}

void ApplovinAdapter::HideBanner() {
    _bannerReservedShow = false;
    _bannerShow = false;
    // The view is destroyed below, so the next ShowBanner has to create a new one.
    _bannerLoaded = false;
    AdMediation::HideView(AdKind::Banner, BannerAdUnitId());
    AdMediation::DestroyView(AdKind::Banner, BannerAdUnitId());
}

void ApplovinAdapter::OnBannerLoaded(const AdEvent& e) {
    _bannerLoaded = true;
    // A banner loaded ahead of time stays hidden until ShowBanner is called.
    if (!_bannerShow) return;
    AnalyticsSender::AdsBannerEvent().Show(e.adUnitId);
    AdMediation::SetBannerBackgroundColor(BannerAdUnitId(), "#000000");
    AdMediation::ShowView(AdKind::Banner, BannerAdUnitId());
}

void ApplovinAdapter::OnBannerLoadFailed(const AdEvent& e) {
    _bannerLoaded = false;
    _logPrinter.Log("OnBannerAdLoadFailed", std::to_string(e.error.code) + " " + e.error.message);
}
void ApplovinAdapter::OnBannerClicked(const AdEvent& e) { AnalyticsSender::AdsBannerEvent().Click(e.adUnitId); }
void ApplovinAdapter::OnBannerRevenuePaid(const AdEvent& e) {
    AnalyticsSender::AdsBannerEvent().RevenuePaid(e.adUnitId, Revenue(e));
}

// ---- Medium rectangle ----

void ApplovinAdapter::OnMRecLoaded(const AdEvent&) { _isLoadedMREC = true; }

void ApplovinAdapter::OnMRecLoadFailed(const AdEvent& e) {
    _logPrinter.Log("OnMRecAdLoadFailed", std::to_string(e.error.code) + " " + e.error.message);
    // Tried again after a fixed delay. The closure needs no adapter state, yet After still drops
    // it once the adapter is gone.
    App::Coroutine(After(_alive, kMRecRetrySeconds, [] { AdMediation::Load(AdKind::MRec, MRECAdUnitId()); }));
}

void ApplovinAdapter::OnMRecLogged(const AdEvent& e) { _logPrinter.Log("MRec", e.adUnitId); }

// Both are needed: the view has been created and at least one ad has loaded into it.
bool ApplovinAdapter::IsMRECReady() { return _isInitedMREC && _isLoadedMREC; }

void ApplovinAdapter::ShowMREC() {
    auto& log = _logPrinter.GetFuncPrinter("ShowMREC");
    if (!IsMRECReady()) return log.Stop("is not ready.");
    // Show and hide must alternate; a repeated call is logged and does not reach the SDK.
    if (_isShowingMREC) return log.Stop("Already showing.");
    _isShowingMREC = true;
    AdMediation::ShowView(AdKind::MRec, MRECAdUnitId());
}

void ApplovinAdapter::HideMREC() {
    auto& log = _logPrinter.GetFuncPrinter("HideMREC");
    if (!IsMRECReady()) return log.Stop("is not ready.");
    if (!_isShowingMREC) return log.Stop("is not showing");
    _isShowingMREC = false;
    // The view is only hidden, not destroyed as the banner is, so ShowMREC can bring it back
    // without a new load.
    AdMediation::HideView(AdKind::MRec, MRECAdUnitId());
}

}  // namespace Halvern::Ads::Adapter

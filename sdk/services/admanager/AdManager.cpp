/*
 * Shows rewarded, interstitial, banner and MREC ads through one adapter, limits how often
 * interstitials appear, and delivers full-screen results from Update. Init creates the AdManager
 * object and its adapter; the static methods then work on the shared ManagerState. A full-screen
 * request parks its callback there, the adapter's answer stores a result and a done flag, and
 * Update passes them through HandOn, which may put an update popup before the callback. Until that
 * callback is released, another request of the same kind is refused.
 */
#include "sdk/services/admanager/AdManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/services/HeaderBidder.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/services/analytics/AnalyticsSender.h"
#include "sdk/services/appupdate/AppUpdateNotifyManager.h"
#include "sdk/services/appupdate/AppVersionRule.h"
#include "sdk/services/mediation/ApplovinAdapter.h"
#include "sdk/services/records/User.h"

namespace Halvern::Ads {

namespace {

using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::EErrorFromType;

struct ManagerState {
    engine::Ref<AdManager> singleton;
    bool enable = false;
    bool enablePauseAd = false;
    // A non-empty callback doubles as the busy mark for rewarded requests; callbackIS does the
    // same for interstitials.
    std::function<void(AdManager::Code)> callbackRV;
    AdManager::Code resultRV = AdManager::Code::NONE;
    bool doneRV = false;
    std::function<void(bool)> callbackIS;
    bool resultIS = false;
    bool doneIS = false;
    Core::LocalDateTime prvTime;  // the earliest date: no window yet
    // Counts the requests that reach the window check after the one that opened the window,
    // including refused ones.
    int adCounter = 0;
    bool visibleBanner = false;
    std::function<std::unique_ptr<Adapter::IAdapter>()> makeAdapter;
};
engine::Static<ManagerState> g_state;
ManagerState& TheState() { return g_state.Get(); }

void Info(const std::string& line) { engine::Log::Info(line); }

std::string Remote(const char* key) {
    const auto* row = Statics::DataBase::Get<Statics::RemoteConfig>(key);
    return row ? row->value : std::string();
}

// A missing row, or text that is no decimal integer, reads 0.
int RemoteInt(std::string_view text) {
    int v = 0;
    std::size_t used = 0;
    try {
        // stoi skips leading blanks and stops at the first non-digit, so "30 " reads 30, while
        // "12ab" stops after 2 of 4 characters and reads 0. Empty text and numbers beyond int
        // throw, and also read 0.
        v = std::stoi(std::string(text), &used);
    } catch (...) {
        return 0;
    }
    while (used < text.size() && (text[used] == ' ' || text[used] == '\t')) ++used;
    return used == text.size() ? v : 0;
}

// The enumerator's name is the event name that gets sent, so renaming one changes the analytics
// data.
void Funnel(EInterstitialAdsFunnel e) { AnalyticsSender::CustomEvent().Send(engine::EnumName(e)); }

// Gives nullptr until Init has run, which is why callers test the result before using it.
Adapter::IAdapter* TheAdapter() {
    AdManager* m = TheState().singleton.Get();
    return m ? m->adapter() : nullptr;
}

// Both times are taken in UTC, so a change of time zone does not shift the result. A clock set
// back can make it negative.
double SecondsSince(const Core::LocalDateTime& t) {
    return std::chrono::duration<double>(Core::LocalDateTime::Now().Utc() - t.Utc()).count();
}

}  // namespace

AdManager* AdManager::singleton() { return TheState().singleton.Get(); }
bool AdManager::Enable() { return TheState().enable; }
bool AdManager::EnablePauseAd() { return TheState().enablePauseAd; }
void AdManager::SetEnablePauseAd(bool on) { TheState().enablePauseAd = on; }
bool AdManager::IsVisibleBanner() { return TheState().visibleBanner; }
int AdManager::CurrentAdCounter() { return TheState().adCounter; }
Core::LocalDateTime AdManager::PrevTime() { return TheState().prvTime; }
// Read only while Init creates the manager, so a factory set after that has no effect on the
// adapter in use.
void AdManager::UseAdapter(std::function<std::unique_ptr<Adapter::IAdapter>()> make) {
    TheState().makeAdapter = std::move(make);
}

void AdManager::Init(std::function<void()> done) {
    Info("[Halvern.Admanager.Init] Begin");
    ManagerState& s = TheState();
    // A repeated call creates nothing, but done still runs at the end.
    if (s.singleton) {
        Info("[Halvern.Admanager.Init] Stop. already inited");
    } else {
        Info("[Halvern.Admanager._Init] Begin.");
        engine::World& world = engine::World::Get();
        engine::Object& o = world.CreateObject("AdManager");
        AdManager& m = o.AddComponent<AdManager>();
        s.singleton = &m;
        m._adapter = s.makeAdapter ? s.makeAdapter() : std::make_unique<Adapter::ApplovinAdapter>();
        engine::services::HeaderBidder::SetStoreUrl(std::string(kStoreAddress) + "?id=" +
                                                    engine::Application::identifier());
        s.enable = true;
        m._adapter->Init();
        world.DontDestroyOnLoad(o);
        Info("[Halvern.Admanager._Init] End.");
    }
    if (done) done();
}

void AdManager::Awake() {
    AdManager* current = TheState().singleton.Get();
    // An empty singleton means Init has not stored its instance yet, so an Awake at that moment
    // keeps the object; any later extra manager removes its own.
    if (current && current != this) engine::Destroy(object());
}

void AdManager::OnApplicationPause(bool pauseStatus) {
    if (_adapter && singleton() == this) _adapter->OnApplicationPause(pauseStatus);
}

// ---- Pacing ----

bool AdManager::IsFirstInterstitial() { return !engine::Prefs::HasKey(KEY_IS_FIRST_INTERSTITIAL); }
// Only the key's presence is tested, so the stored 1 carries no meaning of its own.
void AdManager::SetToNotFirstInterstitial() { engine::Prefs::SetInt(KEY_IS_FIRST_INTERSTITIAL, 1); }

bool AdManager::IsIntervalOver() {
    const double timeSec = SecondsSince(Core::User::LastAdTime());
    const int interval = RemoteInt(Remote("IS_INTERVAL"));
    const std::string text = "timeSec: " + std::to_string(timeSec) + ",  interval: " + std::to_string(interval);
    // Five seconds is the floor even when the row is missing or smaller. With an interval of 30,
    // 12.4 seconds is still cooldown and exactly 30 is over.
    if (timeSec < std::max(5, interval)) {
        Info("[Halvern.AdManager.IsIntervalOver] During cooldown. " + text);
        return false;
    }
    Info("[Halvern.AdManager.IsIntervalOver] interval is over. timesec: " + std::to_string(timeSec) +
         ",  interval: " + std::to_string(interval));
    return true;
}

// Not a pure query: it sends funnel events, uses up the first-interstitial exemption and advances
// the window counter, so call it once per real request. Each funnel event is sent before its test,
// so the last one sent shows which step refused.
bool AdManager::CheckInterstitial(int stage) {
    ManagerState& s = TheState();
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_2_ON);
    if (RemoteInt(Remote("IS_ON")) == 0) {
        Info("[Halvern.AdManager.CheckInterstitial] Is turned off.");
        return false;
    }
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_3_LV);
    if (stage < RemoteInt(Remote("IS_START_LV"))) {
        Info("[Halvern.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: " +
             std::to_string(stage));
        return false;
    }
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_4_INTER);
    // The first interstitial skips the cooldown. The mark is set here, before the ad is shown, so
    // a failed show uses up the exemption too.
    if (IsFirstInterstitial()) SetToNotFirstInterstitial();
    else if (!IsIntervalOver()) return false;

    Funnel(EInterstitialAdsFunnel::ADFN_ISC_5_N_N);
    // "60;3" gives 60 seconds and a count of 3. Without a semicolon the whole text is the seconds
    // and the count is 0.
    const std::string nSec = Remote("IS_N_SECSHOW");
    const std::size_t semi = nSec.find(';');
    const int seconds = RemoteInt(nSec.substr(0, semi));
    const int count = semi == std::string::npos ? 0 : RemoteInt(nSec.substr(semi + 1));
    // With "60;3" the first request opens a window and passes. Those within the next 60 seconds
    // see c = 0, 1, 2 and pass, then c = 3 is refused. The start time stays put until a request
    // comes more than 60 seconds after it, so the window does not slide.
    if (s.prvTime.IsMinValue() || SecondsSince(s.prvTime) > seconds) {
        s.prvTime = Core::LocalDateTime::Now();
        s.adCounter = 0;
        return true;
    }
    const int c = s.adCounter++;
    if (c < count) return true;
    Info("[Halvern.AdManager.CheckInterstitial] More than " + std::to_string(count) + " impressions were called per " +
         std::to_string(seconds) + " seconds.");
    return false;
}

// ---- Requests ----

void AdManager::ShowInterstitialByCondition(std::function<void()> callback, std::string placement) {
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_S);
    if (!Enable()) {
        if (callback) callback();
        return;
    }
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_1_CHECK);
    if (placement.empty()) placement = "levelend";
    if (CheckInterstitial(Core::User::Stage())) {
        AnalyticsSender::AdsInterstitialEvent().Start(placement);
        Funnel(EInterstitialAdsFunnel::ADFN_ISC_6_TRY);
        // The caller's callback is wrapped so that it runs whether or not the ad was shown; the
        // result goes only to analytics.
        ShowInterstitial(
            [callback, placement](bool shown) {
                if (shown) {
                    Funnel(EInterstitialAdsFunnel::ADFN_ISC_E);
                    AnalyticsSender::AdsInterstitialEvent().Show(placement);
                } else {
                    AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement, EErrorFromType::Unknown, 0, "");
                }
                if (callback) callback();
            },
            placement, true);
        return;
    }
    // A refused request still uses the moment to load an ad for a later one, then continues the
    // caller at once.
    if (!IsInterstitialReady())
        if (auto* a = TheAdapter()) a->LoadInterstitial();
    if (callback) callback();
}

void AdManager::ShowInterstitial(std::function<void(bool)> callback, std::string placement, bool waitUntilLoaded,
                                 float /*timeOut*/) {
    ManagerState& s = TheState();
    Adapter::IAdapter* adapter = TheAdapter();
    if (!adapter || !s.enable) {
        if (callback) callback(false);
        return;
    }
    if (s.callbackIS) {
        Info("[Halvern.Admanager.ShowInterstitial] STOP | placement: " + placement + ", busy");
        if (callback) callback(false);
        return;
    }
    // An empty callback is replaced by one that does nothing, because an empty slot would read as
    // not busy.
    s.callbackIS = callback ? std::move(callback) : [](bool) {};
    adapter->ShowInterstitial(
        [](bool shown) {
            // Only records the answer; Update calls the caller back. The result is written before
            // the flag that announces it.
            TheState().resultIS = shown;
            TheState().doneIS = true;
        },
        placement, waitUntilLoaded, 5.f);
}

void AdManager::ShowRewardedVideo(std::function<void(Code)> callback, std::string placement, bool waitUntilLoaded,
                                  float timeOut) {
    ManagerState& s = TheState();
    Info("[Halvern.Admanager.ShowRewardedVideo] BEGIN | placement: " + placement);
    Adapter::IAdapter* adapter = TheAdapter();
    if (!adapter || !s.enable) {
        Info("[Halvern.Admanager.ShowRewardedVideo] STOP | placement: " + placement +
             (!adapter ? ", error singleton" : ", false == enable"));
        if (callback) callback(Code::FAIL);
        return;
    }
    // The second caller gets FAIL immediately and the parked callback is untouched. This also
    // holds while HandOn's popup is waiting for an answer.
    if (s.callbackRV) {
        Info("[Halvern.Admanager.ShowRewardedVideo] STOP | placement: " + placement + ", busy");
        if (callback) callback(Code::FAIL);
        return;
    }
    s.callbackRV = callback ? std::move(callback) : [](Code) {};
    adapter->ShowRewardedVideo(
        [](Code code) {
            TheState().resultRV = code;
            TheState().doneRV = true;
        },
        placement, waitUntilLoaded, timeOut);
    Info("[Halvern.Admanager.ShowRewardedVideo] END | placement: " + placement);
}

bool AdManager::IsInterstitialReady() {
    auto* a = TheAdapter();
    return a && a->IsInterstitialReady();
}
bool AdManager::IsRewardedAdReady() {
    auto* a = TheAdapter();
    // Unlike the interstitial and MREC checks, this one also requires Enable().
    return a && Enable() && a->IsRewardedVideoReady();
}
bool AdManager::IsMRECReady() {
    auto* a = TheAdapter();
    return a && a->IsMRECReady();
}
void AdManager::LoadInterstitial() {
    if (auto* a = TheAdapter()) a->LoadInterstitial();
}
void AdManager::HideInterstitial() {
    if (auto* a = TheAdapter()) a->HideInterstitial();
}
void AdManager::CancelInterstitial() {
    if (auto* a = TheAdapter()) a->CancelInterstitial();
}
void AdManager::ShowMREC() {
    if (auto* a = TheAdapter()) a->ShowMREC();
}
void AdManager::HideMREC() {
    if (auto* a = TheAdapter()) a->HideMREC();
}
void AdManager::LoadBanner(BannerPosiiton position) {
    if (auto* a = TheAdapter(); a && Enable()) a->LoadBanner(position);
}

void AdManager::ShowBanner() {
    ManagerState& s = TheState();
    Info("[HV.AdManager.ShowBanner] BEGIN");
    auto* a = TheAdapter();
    if (s.enable && !s.visibleBanner && a) {
        // Records that the banner was requested, not that the adapter has it on screen; a second
        // call stops until HideBanner clears it.
        s.visibleBanner = true;
        a->ShowBanner();
        Info("[HV.AdManager.ShowBanner] END");
        return;
    }
    Info(std::string("[HV.AdManager.ShowBanner] STOP | enable: ") + (s.enable ? "True" : "False") +
         ",  IsVisibleBanner: " + (s.visibleBanner ? "True" : "False"));
}

void AdManager::HideBanner() {
    ManagerState& s = TheState();
    Info("[HV.AdManager.HideBanner] BEGIN");
    if (s.visibleBanner) {
        s.visibleBanner = false;
        // The flag is already cleared, so ShowBanner can ask again even if there was no adapter to
        // tell.
        if (auto* a = TheAdapter()) a->HideBanner();
        Info("[HV.AdManager.HideBanner] END");
        return;
    }
    Info("[HV.AdManager.HideBanner] STOP | false == IsVisibleBanner");
}

// ---- Hand-on ----

void AdManager::HandOn(std::function<void()> handOn, bool logRewarded, Code code) {
    const std::string name = engine::EnumName(code);
    auto log = [&](const std::string& what) {
        if (logRewarded) Info("[Halvern.Admanager.InvokeCallback_ShowRewardedVideo] " + what);
    };
    log("BEGIN | code: " + name);
    const std::string minimum = Remote("ADS_NR");
    const std::string url = Remote("USPATH_A");
    // If either value is unset there is no popup to offer, and the caller's callback runs straight
    // away.
    if (!Core::AppVersionRule::IsSet(minimum) || !Core::AppVersionRule::IsSet(url)) {
        log("STOP | code: " + name + ",  reason 1");
        handOn();
        return;
    }
    if (!Core::AppVersionRule::IsNewer(minimum, engine::Application::version())) {
        log("PROC | code: " + name + ",  proc 2");
        handOn();
        return;
    }
    log("CALL | ShowNotiPopup, code: " + name);
    // The popup answers after this method may have returned, so the callback is moved in and the
    // address and name are copied. Both the update choice and any other answer end in handOn();
    // without that call the request would stay busy.
    AppUpdateNotifyManager::ShowPopup([handOn = std::move(handOn), url, logRewarded, name](AppUpdateNotifyManager::EResult r) {
        if (logRewarded) Info("[Halvern.Admanager.InvokeCallback_ShowRewardedVideo] CALLBACK | ShowNotiPopup, code: " + name);
        if (r == AppUpdateNotifyManager::EResult::Update) {
            if (Core::AppVersionRule::IsStoreAddress(url)) engine::Application::OpenURL(url);
            else
                engine::Log::Warning("[Halvern.Admanager.InvokeCallback] refused to open \"USPATH_A\": it is not an "
                                     "https store address");
        }
        if (logRewarded) Info("[Halvern.Admanager.InvokeCallback_ShowRewardedVideo] PROC | code: " + name + ",  proc 1");
        handOn();
    });
}

void AdManager::Update() {
    if (singleton() != this) return;
    ManagerState& s = TheState();
    if (s.doneRV) {
        const Code code = s.resultRV;
        // Cleared before HandOn because Update keeps running while the popup is open, and a flag
        // left set would start a second hand-on for the same ad.
        s.doneRV = false;
        s.resultRV = Code::NONE;
        HandOn(
            [code] {
                // The slot is emptied before the call so the callback can request another ad
                // without being refused as busy. The explicit nullptr matters, since a moved-from
                // std::function is not guaranteed to be empty.
                auto cb = std::move(TheState().callbackRV);
                TheState().callbackRV = nullptr;
                if (cb) cb(code);
            },
            true, code);
    }
    // Handled separately from the rewarded result, so both can be delivered in the same frame.
    if (s.doneIS) {
        const bool shown = s.resultIS;
        s.doneIS = false;
        s.resultIS = false;
        HandOn(
            [shown] {
                auto cb = std::move(TheState().callbackIS);
                TheState().callbackIS = nullptr;
                if (cb) cb(shown);
            },
            false, shown ? Code::SUCCESS : Code::FAIL);
    }
}

}  // namespace Halvern::Ads

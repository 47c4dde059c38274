/*
 * Plays ads on timers whose lengths come from the script and passes results to subscribers through
 * Notify. A finished load puts its kind and unit id in a shared set of loaded ads; Show takes the
 * entry out and opens a panel, while banners and medium rectangles leave it in and are redrawn
 * from it. At most one full-screen ad is open, and its timers carry a serial so that one left over
 * from an earlier ad does nothing. No load fills until a valid key is set and InitializeSdk has
 * run its delay.
 */
#include "engine/services/AdMediation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/services/CallLog.h"
#include "engine/services/StandIn.h"
#include "engine/services/StandInAdView.h"
#include "engine/services/StandInPanel.h"
#include "engine/ui/Button.h"

namespace engine::services {

namespace {

using Key = std::pair<AdKind, std::string>;

// What the app asked of one banner or medium rectangle, kept apart from whether an ad has loaded:
// ShowView may come before the fill, and the placeholder then appears when the load finishes.
struct View {
    bool shown = false;
    AdPosition position = AdPosition::BottomCenter;
    std::string background;
    Ref<Object> placeholder;  // drawn while shown and filled
};

// The full-screen ad now on screen. Its serial ties timers to it, and lengthRun decides whether
// CloseAd may close it and what the log gives as "watched".
struct OpenAd {
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    std::string placement;
    int serial = 0;
    bool lengthRun = false;
    Ref<Object> panel;
};

struct MediationState {
    bool keySet = false;
    bool initialized = false;
    std::function<void()> onInitialized;
    AdConsent consent = AdConsent::Unknown;
    std::map<std::pair<AdKind, AdNotice>, std::vector<AdMediation::Handler>> handlers;
    std::set<Key> loaded;
    // Finished loads per kind, not per ad unit, so two interstitial units advance one fill
    // pattern. Loads that end before the SDK has started are not counted.
    std::map<AdKind, long> loads;
    std::map<Key, View> views;
    std::optional<OpenAd> open;
    int serial = 0;
};
Static<MediationState> g_state;
MediationState& TheState() { return g_state.Get(); }

Json Script() { return StandIn::Section(AdMediation::kSettings); }

const char* KindName(AdKind k) {
    switch (k) {
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::Banner: return "banner";
        default: return "mrec";
    }
}

const char* NoticeName(AdNotice n) {
    switch (n) {
        case AdNotice::Loaded: return "Loaded";
        case AdNotice::LoadFailed: return "LoadFailed";
        case AdNotice::Displayed: return "Displayed";
        case AdNotice::DisplayFailed: return "DisplayFailed";
        case AdNotice::Hidden: return "Hidden";
        case AdNotice::Clicked: return "Clicked";
        case AdNotice::RevenuePaid: return "RevenuePaid";
        case AdNotice::ReceivedReward: return "ReceivedReward";
        case AdNotice::Expanded: return "Expanded";
        default: return "Collapsed";
    }
}

const char* ConsentName(AdConsent c) {
    switch (c) {
        case AdConsent::Given: return "given";
        case AdConsent::Refused: return "refused";
        case AdConsent::NotRequired: return "not required";
        default: return "unknown";
    }
}

void Record(const char* call, AdKind kind, std::string_view id, Json more = Json::object()) {
    Json args = {{"kind", KindName(kind)}, {"adUnitId", std::string(id)}};
    for (auto it = more.begin(); it != more.end(); ++it) args[it.key()] = it.value();
    CallLog::Append(AdMediation::kService, call, std::move(args));
}

AdEvent Event(AdKind kind, const std::string& id, const std::string& placement = {}) {
    AdEvent e;
    e.kind = kind;
    e.adUnitId = id;
    e.info = {"StandInNetwork", id, placement, "standin-" + std::string(KindName(kind)),
              StandIn::Number(Script(), "revenue", 0.01)};
    return e;
}

void Notify(AdNotice notice, const AdEvent& e) {
    auto it = TheState().handlers.find({e.kind, notice});
    if (it == TheState().handlers.end()) return;
    const auto handlers = it->second;  // a handler may subscribe more
    const std::string name = std::string(KindName(e.kind)) + "." + NoticeName(notice);
    for (const auto& h : handlers) StandIn::Guard(AdMediation::kService, name, [&] { h(e); });
}

// A banner or medium rectangle is drawn while it is shown and has an ad.
void Redraw(const Key& key) {
    MediationState& s = TheState();
    auto it = s.views.find(key);
    if (it == s.views.end()) return;
    View& v = it->second;
    const bool drawn = v.shown && s.loaded.contains(key);
    Object* placeholder = v.placeholder.Get();
    if (drawn && !placeholder) v.placeholder = StandInAdView::Open(key.first, v.position, v.background);
    else if (!drawn && placeholder) {
        Destroy(*placeholder);
        v.placeholder = {};
    }
}

// Removes the view but leaves the loaded set alone, so a unit created again while it has an ad can
// draw it at the next ShowView. DestroyView erases that entry itself.
void DropView(const Key& key) {
    MediationState& s = TheState();
    auto it = s.views.find(key);
    if (it == s.views.end()) return;
    if (Object* placeholder = it->second.placeholder.Get()) Destroy(*placeholder);
    s.views.erase(it);
}

// Loads fill in a fixed pattern: the n-th load fills when floor(n * rate) grew.
bool Fills(AdKind kind) {
    const double rate = std::clamp(StandIn::Number(Script(), "fillRate", 1.0), 0.0, 1.0);
    // With a rate of 0.5, load 1 compares floor(0.5) with floor(0) and fails; load 2 compares
    // floor(1) with floor(0.5) and fills. The 1e-9 keeps a product that rounding leaves just under
    // a whole number from missing its fill.
    const long n = ++TheState().loads[kind];
    return std::floor(static_cast<double>(n) * rate + 1e-9) > std::floor(static_cast<double>(n - 1) * rate + 1e-9);
}

void FinishLoad(AdKind kind, const std::string& id) {
    MediationState& s = TheState();
    AdEvent e = Event(kind, id);
    if (!s.initialized) {
        e.error = {-1, "the SDK has not started"};
        Notify(AdNotice::LoadFailed, e);
    } else if (Fills(kind)) {
        // The ad is stored and drawn before the notice, so a Loaded handler sees IsReady return
        // true and can call Show at once.
        s.loaded.insert({kind, id});
        Redraw({kind, id});
        Notify(AdNotice::Loaded, e);
    } else {
        e.error = {AdMediation::kNoFill, "No Fill"};
        Notify(AdNotice::LoadFailed, e);
    }
}

void StartLoad(AdKind kind, std::string_view adUnitId) {
    // The id is copied into the task because the caller's string_view may no longer be valid when
    // the delay ends.
    StandIn::After(AdMediation::kService, "Load", StandIn::Number(Script(), "loadDelay", 1.0),
                   [kind, id = std::string(adUnitId)] { FinishLoad(kind, id); });
}

void Close(int serial) {
    MediationState& s = TheState();
    if (!s.open || s.open->serial != serial) return;
    OpenAd ad = std::move(*s.open);
    // The open state is cleared before the Hidden notice, so a handler finds no ad showing and may
    // call Show for the next one.
    s.open.reset();
    if (Object* panel = ad.panel.Get()) Destroy(*panel);
    CallLog::Append(AdMediation::kService, "Closed",
                    {{"kind", KindName(ad.kind)}, {"adUnitId", ad.adUnitId}, {"watched", ad.lengthRun}});
    Notify(AdNotice::Hidden, Event(ad.kind, ad.adUnitId, ad.placement));
}

void LengthRun(int serial) {
    MediationState& s = TheState();
    // If ad 1 was skipped at 1 s and ad 2 opened at 2 s, the length timer of ad 1 still fires at 5
    // s with serial 1, finds serial 2 open and leaves it alone.
    if (!s.open || s.open->serial != serial) return;
    s.open->lengthRun = true;
    if (Object* panel = s.open->panel.Get())
        if (Transform* close = panel->transform().Find("Close")) close->object().SetActive(true);
    // The reward goes out while the ad is still open, so it comes before Hidden. lengthRun is
    // already set, so a handler that calls CloseAd is not refused.
    if (s.open->kind == AdKind::Rewarded) {
        AdEvent e = Event(AdKind::Rewarded, s.open->adUnitId, s.open->placement);
        e.reward = {"coins", 1};
        Notify(AdNotice::ReceivedReward, e);
    }
    // The reward handler may have closed this ad, or closed it and opened another, so the serial
    // is checked again before the automatic close.
    if (s.open && s.open->serial == serial &&
        StandIn::Text(Script(), "viewer", Application::windowMode() ? "stay" : "watch") == "watch")
        Close(serial);
}

bool ValidKey(std::string_view key) {
    // The accepted characters are the URL-safe base64 alphabet, without '=' padding. Each one is
    // taken as unsigned because isalnum is undefined for negative values other than EOF.
    if (key.size() != 86) return false;
    for (unsigned char c : key)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

}  // namespace

void AdMediation::Configure(Json script) { StandIn::Configure(kSettings, std::move(script)); }

void AdMediation::SetSdkKey(std::string_view key) {
    // A later bad key withdraws an earlier good one, though an SDK that has already started stays
    // started. The log gets only the verdict.
    TheState().keySet = ValidKey(key);
    CallLog::Append(kService, "SetSdkKey", {{"valid", TheState().keySet}});
}

void AdMediation::SetOnSdkInitialized(std::function<void()> handler) { TheState().onInitialized = std::move(handler); }

void AdMediation::InitializeSdk() {
    CallLog::Append(kService, "InitializeSdk");
    if (!TheState().keySet) {
        Log::Error("[AdMediation] the SDK key is missing or is not 86 URL-safe base64 characters; the SDK does not start");
        return;
    }
    StandIn::After(kService, "SdkInitialized", StandIn::Number(Script(), "initDelay", 0.5), [] {
        MediationState& s = TheState();
        s.initialized = true;
        // The handler is looked up when the delay ends, so it may still be set after InitializeSdk
        // was called. IsInitialized already returns true inside it.
        if (s.onInitialized) s.onInitialized();
    });
}

bool AdMediation::IsInitialized() { return TheState().initialized; }
void AdMediation::SetVerboseLogging(bool on) { CallLog::Append(kService, "SetVerboseLogging", {{"on", on}}); }

void AdMediation::SetUserConsent(AdConsent consent) {
    TheState().consent = consent;
    CallLog::Append(kService, "SetUserConsent", {{"consent", ConsentName(consent)}});
}
AdConsent AdMediation::UserConsent() { return TheState().consent; }
void AdMediation::SetIsAgeRestrictedUser(bool on) { CallLog::Append(kService, "SetIsAgeRestrictedUser", {{"on", on}}); }
void AdMediation::SetDoNotSell(bool on) { CallLog::Append(kService, "SetDoNotSell", {{"on", on}}); }
void AdMediation::ShowMediationDebugger() { CallLog::Append(kService, "ShowMediationDebugger"); }

void AdMediation::Subscribe(AdKind kind, AdNotice notice, Handler handler) {
    TheState().handlers[{kind, notice}].push_back(std::move(handler));
}

void AdMediation::SetLocalExtraParameter(AdKind kind, std::string_view adUnitId, std::string_view key,
                                         std::string_view value) {
    Record("SetLocalExtraParameter", kind, adUnitId, {{"key", std::string(key)}, {"value", std::string(value)}});
}

void AdMediation::Load(AdKind kind, std::string_view adUnitId) {
    Record("Load", kind, adUnitId);
    StartLoad(kind, adUnitId);
}

bool AdMediation::IsReady(AdKind kind, std::string_view adUnitId) {
    return TheState().loaded.contains({kind, std::string(adUnitId)});
}

void AdMediation::Show(AdKind kind, std::string_view adUnitId, std::string_view placement) {
    MediationState& s = TheState();
    Record("Show", kind, adUnitId, {{"placement", std::string(placement)}});
    const std::string id(adUnitId);
    AdEvent e = Event(kind, id, std::string(placement));
    // Both refusals carry kNotReady, and an open ad decides the message. The notice is scheduled
    // rather than sent from inside Show. An ad refused because another is open stays loaded.
    if (!IsReady(kind, id) || s.open) {
        e.error = {kNotReady, s.open ? "another ad is showing" : "the ad is not ready"};
        StandIn::After(kService, "Show", 0, [e] { Notify(AdNotice::DisplayFailed, e); });
        return;
    }
    // From here the ad is used up, even when displayFails makes the show fail; the next Show of
    // this unit needs another finished load.
    s.loaded.erase({kind, id});
    if (StandIn::Flag(Script(), "displayFails", false)) {
        e.error = {kDisplayFailed, "the ad failed to display"};
        StandIn::After(kService, "Show", 0, [e] { Notify(AdNotice::DisplayFailed, e); });
        return;
    }
    const int serial = ++s.serial;
    Object& panel = StandInPanel::Open("AdPlaceholder", kind == AdKind::Rewarded ? "Rewarded video" : "Advertisement",
                                       "A stand-in ad at \"" + std::string(placement) + "\"");
    // The button starts inactive until LengthRun finds it by the name "Close" and turns it on.
    // CloseAd makes its own check of lengthRun as well.
    StandInPanel::AddButton(panel, "Close", "Close", 0, [] { CloseAd(); }).object().SetActive(false);
    s.open = OpenAd{kind, id, std::string(placement), serial, false, Ref<Object>(&panel)};

    const Json script = Script();
    StandIn::After(kService, "Displayed", 0, [e] {
        Notify(AdNotice::Displayed, e);
        Notify(AdNotice::RevenuePaid, e);
    });
    StandIn::After(kService, "AdLength", StandIn::Number(script, "adLength", 5.0), [serial] { LengthRun(serial); });
    // A skip at the default 1 s comes before the default length of 5 s, so the ad closes unwatched
    // and without a reward. With "skipAfter" at 8, LengthRun comes first and rewards a rewarded
    // video, and the skip then closes it.
    if (StandIn::Text(script, "viewer", Application::windowMode() ? "stay" : "watch") == "skip")
        StandIn::After(kService, "Skip", StandIn::Number(script, "skipAfter", 1.0), [serial] { Close(serial); });
}

bool AdMediation::IsShowingAd() { return TheState().open.has_value(); }

bool AdMediation::CloseAd() {
    MediationState& s = TheState();
    if (!s.open || !s.open->lengthRun) return false;
    Close(s.open->serial);
    return true;
}

void AdMediation::Create(AdKind kind, std::string_view adUnitId, AdPosition position) {
    Record("Create", kind, adUnitId, {{"position", position == AdPosition::TopCenter ? "top" : "bottom"}});
    const Key key{kind, std::string(adUnitId)};
    // A second Create for the same unit replaces the view: the old placeholder goes, and the shown
    // flag and background start over.
    DropView(key);
    TheState().views[key] = View{false, position, {}, {}};
    StartLoad(kind, adUnitId);
}

void AdMediation::ShowView(AdKind kind, std::string_view adUnitId) {
    Record("ShowView", kind, adUnitId);
    const Key key{kind, std::string(adUnitId)};
    auto it = TheState().views.find(key);
    if (it == TheState().views.end()) return;
    it->second.shown = true;
    Redraw(key);
}

void AdMediation::HideView(AdKind kind, std::string_view adUnitId) {
    Record("HideView", kind, adUnitId);
    const Key key{kind, std::string(adUnitId)};
    auto it = TheState().views.find(key);
    if (it == TheState().views.end()) return;
    it->second.shown = false;
    Redraw(key);
}

void AdMediation::DestroyView(AdKind kind, std::string_view adUnitId) {
    Record("DestroyView", kind, adUnitId);
    DropView({kind, std::string(adUnitId)});
    TheState().loaded.erase({kind, std::string(adUnitId)});
}

void AdMediation::SetBannerBackgroundColor(std::string_view adUnitId, std::string_view color) {
    Record("SetBannerBackgroundColor", AdKind::Banner, adUnitId, {{"color", std::string(color)}});
    auto it = TheState().views.find({AdKind::Banner, std::string(adUnitId)});
    if (it == TheState().views.end()) return;
    // Stored so that a placeholder opened later gets the colour, and applied at once to one
    // already drawn. The view must exist, so a colour set before Create is only logged.
    it->second.background = std::string(color);
    if (Object* placeholder = it->second.placeholder.Get()) StandInAdView::SetBackground(*placeholder, color);
}

// Reports what was asked, not what is drawn: true after ShowView even while the load is pending or
// has failed.
bool AdMediation::IsViewShown(AdKind kind, std::string_view adUnitId) {
    auto it = TheState().views.find({kind, std::string(adUnitId)});
    return it != TheState().views.end() && it->second.shown;
}

}  // namespace engine::services

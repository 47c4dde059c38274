/*
 * Drives the ad manager by hand from a panel and writes each call and its result to the panel's
 * log. One shared reference marks the open panel: Create fills it, OnClose empties it. Show
 * results arrive later, so their callbacks hold a reference to the panel and look it up again
 * before logging.
 */
#include "sdk/services/ads/AdTestUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "sdk/services/admanager/AdManager.h"

namespace Halvern::Ads {

namespace {
struct PanelState {
    engine::Ref<AdTestUI> it;
};
engine::Static<PanelState> g_state;
}  // namespace

AdTestUI* AdTestUI::Open() { return g_state.Get().it.Get(); }

void AdTestUI::Create() {
    PanelState& s = g_state.Get();
    if (s.it) return;
    // Existence is tested first, so a missing template ends in the error below and not in a load
    // attempt.
    engine::Object* prefab = engine::Resources::Exists(kTemplatePath) ? engine::Resources::LoadTemplate(kTemplatePath) : nullptr;
    if (!prefab) {
        engine::Log::Error(std::string("[Halvern.Ads.AdTestUI.Create] the template \"") + kTemplatePath + "\" is missing");
        return;
    }
    engine::Object& panel = engine::World::Get().Instantiate(*prefab);
    s.it = panel.GetComponent<AdTestUI>();
    if (!s.it) {
        engine::Log::Error(std::string("[Halvern.Ads.AdTestUI.Create] the template \"") + kTemplatePath +
                           "\" has no AdTestUI");
        // The copy is already in the world, so it is removed again. The shared reference stays
        // empty and a later Create can try anew.
        engine::Destroy(panel);
    }
}

void AdTestUI::Start() { object().world().DontDestroyOnLoad(object()); }

std::string AdTestUI::LogText() const { return _log ? _log->text() : _text; }

// Puts the line break before the line, so the first entry in an empty log starts with a break.
void AdTestUI::AppendLog(const std::string& line) {
    const std::string text = LogText() + "\n" + line;
    if (_log) _log->SetText(text);
    else _text = text;
}

void AdTestUI::OnClearLog() {
    if (_log) _log->SetText("");
    _text.clear();
}

void AdTestUI::OnClose() {
    // Emptied before the destroy call, so Create can open a new panel at once, whenever the old
    // object really goes.
    g_state.Get().it = {};
    engine::Destroy(object());
}

void AdTestUI::OnShowBanner() {
    AppendLog("AdManager.ShowBanner");
    if (!AdManager::Enable()) AppendLog("AdManager is disabled");
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
    AppendLog("AdManager.HideBanner");
    AdManager::HideBanner();
}

// Uses the direct request, not the conditional one that game placements go through.
void AdTestUI::OnShowInterstitial() {
    AppendLog("AdManager.ShowInterstitial");
    if (!AdManager::Enable()) return AppendLog("AdManager is disabled");
    if (!AdManager::IsInterstitialReady()) return AppendLog("Interstitial is not ready");
    engine::Ref<AdTestUI> self(this);
    AdManager::ShowInterstitial(
        [self](bool shown) {
            // The panel may have been closed while the ad was showing; the result is then dropped.
            if (AdTestUI* p = self.Get()) p->AppendLog(std::string("AdManager.ShowInterstitial.onComplete : ") + (shown ? "True" : "False"));
        },
        "", true);
}

void AdTestUI::OnShowRewardVideo() {
    AppendLog("AdManager.ShowRewardedVideo");
    if (!AdManager::Enable()) return AppendLog("AdManager is disabled");
    if (!AdManager::IsRewardedAdReady()) return AppendLog("RewardedVideo is not ready");
    engine::Ref<AdTestUI> self(this);
    AdManager::ShowRewardedVideo(
        [self](AdManager::Code code) {
            if (AdTestUI* p = self.Get())
                p->AppendLog("AdManager.ShowRewardedVideo.onComplete : " + std::string(engine::EnumName(code)));
        },
        "", true, 5.f);
}

}  // namespace Halvern::Ads

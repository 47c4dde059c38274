/*
 * Drives the loading screen from the logo to the next scene. Start launches Run as a routine; it
 * picks the logo variant, waits for CO_Loading, fires the completion event, sets the done flag and
 * ends in CheckUpdate, which removes the loader. CO_Loading fades the logo, waits for the app's
 * start-up, loads the scene and then fills the gauge while an interstitial may still arrive. The
 * scene index, the done flag and the event are static, so they outlive a single loader object.
 */
#include "sdk/services/loading/Loader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"
#include "sdk/services/admanager/AdManager.h"
#include "sdk/services/ads/AdTestUI.h"
#include "sdk/services/app/App.h"
#include "sdk/services/appupdate/AppUpdateNotifyManager.h"
#include "sdk/services/appupdate/AppVersionRule.h"
#include "sdk/services/consent/UMPHelper.h"

namespace Halvern {

namespace {

struct LoaderState {
    int nextSceneIdx = 1;
    bool isDone = false;
    // Null once Run has taken it, and OnLoadComplete then returns null until ResetOnLoadComplete
    // makes a new event.
    std::unique_ptr<engine::Event<>> onLoadComplete = std::make_unique<engine::Event<>>();
};
engine::Static<LoaderState> g_state;
LoaderState& TheState() { return g_state.Get(); }

void Info(const char* line) { engine::Log::Info(line); }

// A missing row and an empty value look the same to the caller.
std::string Remote(const char* key) {
    const auto* row = Statics::DataBase::Get<Statics::RemoteConfig>(key);
    return row ? row->value : std::string();
}

}  // namespace

void Loader::Reflect(engine::TypeBuilder<Loader>& t) {
    t.Field("_loadingGauge", &Loader::_loadingGauge)
        .Field("_bar", &Loader::_bar)
        .Field("_loadingMessage", &Loader::_loadingMessage)
        .Field("_loadingMessageSprites", &Loader::_loadingMessageSprites)
        .Field("_loadingMessageSprites_kr", &Loader::_loadingMessageSprites_kr)
        .Field("_loadingMessageSprites_jp", &Loader::_loadingMessageSprites_jp)
        .Field("_logoHalvernOnly", &Loader::_logoHalvernOnly)
        .Field("_logoWithParnter", &Loader::_logoWithParnter)
        .Method("AfterProc", &Loader::AfterProc);
}

int Loader::NextSceneIdx() { return TheState().nextSceneIdx; }
void Loader::SetNextSceneIdx(int index) { TheState().nextSceneIdx = index; }
bool Loader::IsDone() { return TheState().isDone; }
engine::Event<>* Loader::OnLoadComplete() { return TheState().onLoadComplete.get(); }
void Loader::ResetOnLoadComplete() { TheState().onLoadComplete = std::make_unique<engine::Event<>>(); }

// Destroys the whole object, not just this component. A scene change does not remove it, so each
// path through CheckUpdate has to end here.
void Loader::AfterProc() { engine::Destroy(object()); }

void Loader::OnEnable() { Info("[Halvern.Loader.OnEnable]"); }
void Loader::OnDisable() { Info("[Halvern.Loader.OnDisable]"); }

bool Loader::InterstitialReady() { return Ads::AdManager::IsInterstitialReady(); }

void Loader::Update() {
    // Holds for as long as three or more fingers stay down, so Create is called on each of those
    // frames.
    if (engine::Input::touchCount() > 2 && BuildSetting::IS_DEV()) Ads::AdTestUI::Create();
}

void Loader::Start() { StartRoutine(Run(), "Start"); }

engine::Routine Loader::Run() {
    Info("[Halvern.Loader.Start] Begin");
    // Must come before CO_Loading, which changes the scene halfway; without it the object, and
    // this routine with it, would go with the old scene.
    object().world().DontDestroyOnLoad(object());

    engine::ui::CanvasGroup* group = nullptr;
    std::vector<engine::Animator*> animators;
    // A missing logo and an asset that is not a sprite both give null, and both lead to the
    // variant without a partner.
    engine::Sprite* partner = dynamic_cast<engine::Sprite*>(BuildSetting::PartnerLogo());
    auto show = [](engine::ui::CanvasGroup* g, bool on) {
        if (!g) return;
        g->object().SetActive(on);
        g->SetAlpha(on ? 1.f : 0.f);
    };
    if (!partner) {
        show(_logoHalvernOnly._canvasGroup.Get(), true);
        show(_logoWithParnter._canvasGroup.Get(), false);
        group = _logoHalvernOnly._canvasGroup.Get();
        animators.push_back(_logoHalvernOnly._halvern._animator.Get());
    } else {
        show(_logoHalvernOnly._canvasGroup.Get(), false);
        show(_logoWithParnter._canvasGroup.Get(), true);
        group = _logoWithParnter._canvasGroup.Get();
        LogoInfo& p = _logoWithParnter._partner;
        auto put = [partner](engine::ui::Image* image) {
            if (!image) return;
            image->SetSprite(partner);
            image->SetNativeSize();
        };
        put(p._mainLogo.Get());
        for (auto& sub : p._subLogos) put(sub.Get());
        animators.push_back(_logoWithParnter._halvern._animator.Get());
        animators.push_back(p._animator.Get());
    }

    Info("[Halvern.Loader.Start] Proc Co_Loading");
    co_await CO_Loading(group, animators);

    Info("[Halvern.Loader.Start] Invoke onload complete");
    LoaderState& s = TheState();
    // The event is moved out of the state before it is invoked, so a handler that calls
    // ResetOnLoadComplete does not destroy the event it is running in.
    if (auto event = std::move(s.onLoadComplete)) {
        if (!event->Empty()) event->Invoke();
        event->Clear();
    }

    Info("[Halvern.Loader.Start] isDone TRUE");
    // Set after the handlers have run, so during the first load IsDone is still false inside them.
    s.isDone = true;
    CheckUpdate();
}

void Loader::UpdateGauge(float loadingTimer) {
    engine::ui::RectTransform* gauge = _loadingGauge.Get();
    if (!gauge) return;
    // The timer counts down while t rises from 0 to 1; the clamp covers a timer that has gone
    // below zero. With widths of 15 and 415 and half the time left, t is 0.5 and the gauge is 215
    // wide.
    const float t = std::clamp(1.f - loadingTimer / kLoadingSeconds, 0.f, 1.f);
    gauge->SetSizeDelta(_gaugeStart + (_gaugeEnd - _gaugeStart) * t);
}

engine::Routine Loader::CO_Loading(engine::ui::CanvasGroup* logoCanvasGroup, std::vector<engine::Animator*> animators) {
    float loadingTimer = kLoadingSeconds;
    if (auto* gauge = _loadingGauge.Get()) {
        // The size laid out in the scene is the full gauge, so it has to be read before the gauge
        // is shrunk. Only the width grows, since the start keeps the same height.
        _gaugeEnd = gauge->sizeDelta();
        _gaugeStart = {15.f, _gaugeEnd.y};
        gauge->SetSizeDelta(_gaugeStart);
    }
    Info("[Halvern.Loader.CO_Loading] Begin");
    co_await engine::NextFrame();

    Info("[Halvern.Loader.CO_Loading] Proc. UI Directing");
    for (engine::Animator* a : animators)
        if (a) a->Play("Logo");
    co_await engine::Seconds(1.f);

    Info("[Halvern.Loader.CO_Loading] Proc. UI Alpha Directing");
    float p = 0;
    // Starts at 5 so the first pass logs, then again every 5 unscaled seconds. The fade uses
    // scaled time: at a time scale of 0 it stands still while the log line keeps coming and shows
    // why.
    float timeScaleTimer = 5;
    while (p <= 1) {
        if (timeScaleTimer >= 5) {
            timeScaleTimer -= 5;
            engine::Log::Info("[Halvern.Loader.Co_Loading.DirectingWhile] timescale: " +
                              std::to_string(engine::World::Get().time().timeScale));
        }
        timeScaleTimer += engine::Time::unscaledDeltaTime();
        p += engine::Time::deltaTime();
        if (logoCanvasGroup) logoCanvasGroup->SetAlpha(1 - p);
        co_await engine::NextFrame();
    }

    Info("[Halvern.Loader.CO_Loading] Proc. Bar Show");
    if (auto* bar = _bar.Get()) bar->SetActive(true);
    engine::ui::Image* message = _loadingMessage.Get();
    if (message) message->object().SetActive(false);
    const auto language = App::Language();
    const auto& list = language == engine::SystemLanguage::Japanese ? _loadingMessageSprites_jp
                       : language == engine::SystemLanguage::Korean ? _loadingMessageSprites_kr
                                                                    : _loadingMessageSprites;
    // The message was hidden above and appears only with a picture, so an empty list or an empty
    // slot leaves it hidden.
    if (!list.empty()) {
        engine::Sprite* sprite = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].Get();
        if (sprite && message) {
            message->SetSprite(sprite);
            message->object().SetActive(true);
        }
    }
    // The last fade step overshoots: p = 1.02 asks for an alpha of -0.02. This sets exactly 0.
    if (logoCanvasGroup) logoCanvasGroup->SetAlpha(0);

    float startupWait = kStartupWaitSeconds;
    while (!App::IsInitialized()) {
        const float dt = engine::Time::deltaTime();
        loadingTimer -= dt;
        UpdateGauge(loadingTimer);
        // The limit is for start-up work, so it pauses while the user reads the consent form.
        // loadingTimer runs on and may drop below zero, in which case the two later gauge loops
        // are skipped.
        if (!Ads::UMPHelper::IsShowingForm()) startupWait -= dt;
        if (startupWait < 0) {
            engine::Log::Error("[Halvern.Loader.CO_Loading] Stop. Start-up has not completed within " +
                               std::to_string(static_cast<int>(kStartupWaitSeconds)) + " s; the game opens without it");
            break;
        }
        co_await engine::NextFrame();
    }

    if (auto* events = engine::ui::EventSystem::current()) {
        events->SetEnabled(false);
        engine::Destroy(events->object());
    }
    // The index is read only here, so SetNextSceneIdx has an effect up to this moment.
    engine::SceneManager::LoadScene(NextSceneIdx());
    float adLoadTimer = kAdLoadSeconds;
    Info("[Halvern.Loader.CO_Loading] Proc. AD_MONETIZATION");

    // Ends at the first of three events: an interstitial is ready, the gauge time is used up, or
    // the ad time is used up. With 2 s left on loadingTimer the wait is about 2 s at most, however
    // large kAdLoadSeconds is.
    while (!InterstitialReady() && loadingTimer > 0 && adLoadTimer > 0) {
        const float dt = engine::Time::deltaTime();
        loadingTimer -= dt;
        adLoadTimer -= dt;
        UpdateGauge(loadingTimer);
        co_await engine::NextFrame();
    }

    Info("[Halvern.Loader.CO_Loading] Proc. finish timer");
    while (loadingTimer > 0) {
        // The rest of the gauge runs five times as fast: 3 s left take about 0.6 s.
        loadingTimer -= 5 * engine::Time::deltaTime();
        UpdateGauge(loadingTimer);
        co_await engine::NextFrame();
    }
    if (auto* gauge = _loadingGauge.Get()) gauge->SetSizeDelta(_gaugeEnd);
    co_await engine::NextFrame();
    Info("[Halvern.Loader.CO_Loading] End.");
}

// Removes the loader at once when either remote value is not set or the running version is not
// below the minimum. Otherwise the popup's answer removes it, so the object stays alive while the
// popup is open.
void Loader::CheckUpdate() {
    const std::string minimum = Remote("AO_MV");
    const std::string url = Remote("USPATH_A");
    if (!Core::AppVersionRule::IsSet(minimum) || !Core::AppVersionRule::IsSet(url)) {
        AfterProc();
        return;
    }
    if (!Core::AppVersionRule::IsNewer(minimum, engine::Application::version())) {
        AfterProc();
        return;
    }
    // The answer comes later, when the loader may already be gone; the Ref then yields null where
    // a captured this would dangle.
    engine::Ref<Loader> self(this);
    AppUpdateNotifyManager::ShowPopup([self, url](AppUpdateNotifyManager::EResult result) {
        if (result == AppUpdateNotifyManager::EResult::Update) {
            // The address comes from remote configuration, so it is opened only when
            // IsStoreAddress accepts it. A refusal is logged and the loader is still removed.
            if (Core::AppVersionRule::IsStoreAddress(url)) engine::Application::OpenURL(url);
            else
                engine::Log::Warning("[Halvern.Loader.Start] refused to open \"USPATH_A\": it is not an https store "
                                     "address");
        }
        if (Loader* loader = self.Get()) loader->AfterProc();
    });
    Info("[Halvern.Loader.Start] End");
}

}  // namespace Halvern

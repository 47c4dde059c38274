/*
 * Owns one delegator per event kind and brings up the analytics services. An accessor such as
 * StageEvent() runs Init on demand, which loads the settings, builds the delegators, starts the
 * game analytics service, tries to send the first-open event and tags the player by app version.
 * Delegators, settings, flags and user properties share one static state. User properties wait
 * there until a caller copies them into an event's parameters, while sent-once marks go to Prefs
 * so that they outlast the run.
 */
#include "sdk/services/analytics/AnalyticsSender.h"

#include <memory>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"
#include "engine/services/AttributionService.h"
#include "engine/services/GameAnalyticsService.h"
#include "sdk/services/analytics/AdjustEventSettings.h"
#include "sdk/services/analytics/AnalyticsV2Settings.h"
#include "sdk/services/analytics/DebugLogger.h"

namespace Halvern::Core::AnalyticsV2 {

namespace {

using engine::services::AnalyticsBackend;

template <class T>
using OrderedProps = std::vector<std::pair<std::string, T>>;

template <class T>
void Put(OrderedProps<T>& props, const std::string& key, T value) {
    for (auto& [k, v] : props)
        if (k == key) {
            // Replaces in place, so an updated key keeps its position and doesn't appear twice in
            // the same list.
            v = std::move(value);
            return;
        }
    props.emplace_back(key, std::move(value));
}
template <class T>
void Drop(OrderedProps<T>& props, const std::string& key) {
    std::erase_if(props, [&](const auto& p) { return p.first == key; });
}

struct SenderState {
    std::unique_ptr<Delegator::StageEventDelegator> stage;
    std::unique_ptr<Delegator::OpenAdEventDelegator> openAd;
    std::unique_ptr<Delegator::InterstitialEventDelegator> interstitial;
    std::unique_ptr<Delegator::RewardedEventDelegator> rewarded;
    std::unique_ptr<Delegator::BannerEventDelegator> banner;
    std::unique_ptr<Delegator::NativeAdEventDelegator> nativeAd;
    std::unique_ptr<Delegator::ResourceEventDelegator> resource;
    std::unique_ptr<Delegator::FunnelEventDelegator> funnel;
    std::unique_ptr<Delegator::CustomEventDelegator> custom;
    std::unique_ptr<Delegator::PaymentEventDelegator> payment;
    std::unique_ptr<Delegator::DesignEventDelegator> design;
    std::unique_ptr<Delegator::MobileNotificationEventDelegate> notification;
    engine::Ref<AnalyticsV2Settings> settings;
    // What SettingsOrDefaults returns when no asset is loaded; it lives in the state so that the
    // returned reference stays valid.
    AnalyticsV2Settings defaults;
    bool isInited = false;
    // Set while Init runs, so an accessor reached from inside it does not start it again.
    bool initialising = false;
    // True while a WaitForAttribution routine is pending, so a second one is not started beside
    // it.
    bool firstOpenWaiting = false;
    OrderedProps<std::string> textProps;
    OrderedProps<std::int64_t> longProps;
    OrderedProps<double> doubleProps;
};
engine::Static<SenderState> g_state;
SenderState& TheState() { return g_state.Get(); }

// Does nothing when the delegator exists, which is what lets Init keep one that Get built early.
template <class D>
void Build(std::unique_ptr<D>& field) {
    if (field) return;
    field = std::make_unique<D>();
    field->Init();
}
template <class D>
void Retire(std::unique_ptr<D>& field) {
    if (field) field->Release();
    field.reset();
}

// Init comes before the field is read, because it may replace the delegator. The returned
// reference is valid until a later Init retires that delegator, so fetch it again for each use and
// don't store it.
template <class D>
D& Get(std::unique_ptr<D> SenderState::*field) {
    AnalyticsSender::Init();
    auto& d = TheState().*field;
    // Reached from inside Init (a log hook raising an event): this delegator is built now and kept,
    // so the event is delivered once.
    Build(d);
    return *d;
}

// The token itself is the Prefs key. The mark is checked again here because SendFirstOpenEvent may
// have tracked directly, once the attribution service started, while a WaitForAttribution routine
// was still pending; that routine then finds 1 and stops.
void TrackFirstOpen(const std::string& token) {
    if (engine::Prefs::GetInt(token, 0) == 1) return;
    DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: " + token);
    engine::services::AttributionService::TrackEvent(token);
    engine::Prefs::SetInt(token, 1);
}

// Takes the token by value, since the routine outlives the caller's local string.
engine::Routine WaitForAttribution(std::string token) {
    co_await engine::Until([] { return engine::services::AttributionService::IsStarted(); });
    TheState().firstOpenWaiting = false;
    TrackFirstOpen(token);
}

}  // namespace

// Does its work once, until SetIsInited(false) clears the flag; the next call then retires and
// rebuilds the delegators.
void AnalyticsSender::Init() {
    SenderState& s = TheState();
    if (s.isInited || s.initialising) return;
    s.initialising = true;
    // An earlier initialisation's delegators give way to new ones.
    Retire(s.stage);
    Retire(s.openAd);
    Retire(s.interstitial);
    Retire(s.rewarded);
    Retire(s.banner);
    Retire(s.nativeAd);
    Retire(s.resource);
    Retire(s.funnel);
    Retire(s.custom);
    Retire(s.payment);
    Retire(s.design);
    Retire(s.notification);
    // Loading comes before the builds, so the load has been tried by the time each delegator's
    // Init runs.
    LoadSettings();
    Build(s.stage);
    Build(s.openAd);
    Build(s.interstitial);
    Build(s.rewarded);
    Build(s.banner);
    Build(s.nativeAd);
    Build(s.resource);
    Build(s.funnel);
    Build(s.custom);
    Build(s.payment);
    Build(s.design);
    Build(s.notification);

    using engine::services::GameAnalyticsService;
    GameAnalyticsService::SetBuild(engine::Application::version());
    GameAnalyticsService::Initialize();
    GameAnalyticsService::SubscribeMaxImpressions();

    SendFirstOpenEvent();

    const std::string current = engine::Application::version();
    // With nothing stored the default equals the current version, so a first run at 1.0 is NEW and
    // stores 1.0. After an update to 1.1 the stored 1.0 differs and the player is OLD; that branch
    // writes nothing, so 1.0 stays stored and later versions are OLD as well.
    if (engine::Prefs::GetString(kVersionKey, current) == current) {
        GameAnalyticsService::SetCustomDimension01("NEW");
        engine::Prefs::SetString(kVersionKey, current);
    } else {
        GameAnalyticsService::SetCustomDimension01("OLD");
    }
    s.initialising = false;
    s.isInited = true;
}

bool AnalyticsSender::IsInited() { return TheState().isInited; }
void AnalyticsSender::SetIsInited(bool value) { TheState().isInited = value; }

Delegator::StageEventDelegator& AnalyticsSender::StageEvent() { return Get(&SenderState::stage); }
Delegator::OpenAdEventDelegator& AnalyticsSender::AdsAppOpen() { return Get(&SenderState::openAd); }
Delegator::InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent() { return Get(&SenderState::interstitial); }
Delegator::RewardedEventDelegator& AnalyticsSender::AdsRewardedVideoEvent() { return Get(&SenderState::rewarded); }
Delegator::BannerEventDelegator& AnalyticsSender::AdsBannerEvent() { return Get(&SenderState::banner); }
Delegator::NativeAdEventDelegator& AnalyticsSender::NativeAdEvent() { return Get(&SenderState::nativeAd); }
Delegator::ResourceEventDelegator& AnalyticsSender::ResourceEvent() { return Get(&SenderState::resource); }
Delegator::FunnelEventDelegator& AnalyticsSender::FunnelEvent() { return Get(&SenderState::funnel); }
Delegator::CustomEventDelegator& AnalyticsSender::CustomEvent() { return Get(&SenderState::custom); }
Delegator::PaymentEventDelegator& AnalyticsSender::PaymentEvent() { return Get(&SenderState::payment); }
Delegator::DesignEventDelegator& AnalyticsSender::DesignEvent() { return Get(&SenderState::design); }
Delegator::MobileNotificationEventDelegate& AnalyticsSender::MobileNotificationEvent() {
    return Get(&SenderState::notification);
}

const AnalyticsV2Settings* AnalyticsSender::Settings() { return TheState().settings.Get(); }
const AnalyticsV2Settings& AnalyticsSender::SettingsOrDefaults() {
    const AnalyticsV2Settings* s = Settings();
    return s ? *s : TheState().defaults;
}

void AnalyticsSender::LoadSettings() {
    SenderState& s = TheState();
    // A loaded asset is kept across re-initialisation; a failed load leaves the reference empty,
    // so the next call tries again.
    if (s.settings) {
        engine::Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> already loaded.");
        return;
    }
    engine::TypeRegistry::Register<AnalyticsV2Settings>();
    if (engine::Resources::Exists(AnalyticsV2Settings::kResourcePath))
        s.settings = engine::Resources::Load<AnalyticsV2Settings>(AnalyticsV2Settings::kResourcePath);
    if (!s.settings)
        engine::Log::Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
    else
        engine::Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
}

void AnalyticsSender::SendFirstOpenEvent() {
    std::string token;
    // A first-open record can be found with an empty token, so success alone isn't enough here.
    if (!AdjustEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle::App, token) || token.empty()) return;
    if (engine::Prefs::GetInt(token, 0) == 1) return;
    if (engine::services::AttributionService::IsStarted()) {
        TrackFirstOpen(token);
        return;
    }
    SenderState& s = TheState();
    if (s.firstOpenWaiting) return;
    engine::World* world = engine::World::Current();
    // The routine needs a world to run in. Without one no mark is written, so a later call can
    // still send the event.
    if (!world) {
        engine::Log::Warning("[AnalyticsV2.Sender.SendFirstOpenEvent] the attribution SDK has not started and there is "
                             "no frame to wait in; the first-open event waits for the next run");
        return;
    }
    // Set before the routine starts, because the routine clears it and could do so straight away.
    s.firstOpenWaiting = true;
    world->routines().Start(world->AppHost(), WaitForAttribution(token));
}

void AnalyticsSender::OnApplicationPause(bool pauseStatus, const std::string& placement) {
    if (pauseStatus)
        engine::services::GameAnalyticsService::PauseTimer(placement);
    else
        engine::services::GameAnalyticsService::ResumeTimer(placement);
}

// The event name is the Prefs key, as the token is for first-open, so a name must not clash with
// another stored key.
bool AnalyticsSender::IsSendedEvent(const std::string& eventName) { return engine::Prefs::GetInt(eventName, 0) == 1; }
void AnalyticsSender::SetSendedEvent(const std::string& eventName) { engine::Prefs::SetInt(eventName, 1); }

void AnalyticsSender::AddUserProperty(const std::string& key, const std::string& value) { Put(TheState().textProps, key, value); }
void AnalyticsSender::AddUserProperty(const std::string& key, std::int64_t value) { Put(TheState().longProps, key, value); }
void AnalyticsSender::AddUserProperty(const std::string& key, double value) { Put(TheState().doubleProps, key, value); }
// The value argument picks which list to search and isn't compared; the same key in the other two
// lists stays.
void AnalyticsSender::RemoveUserProperty(const std::string& key, const std::string&) { Drop(TheState().textProps, key); }
void AnalyticsSender::RemoveUserProperty(const std::string& key, std::int64_t) { Drop(TheState().longProps, key); }
void AnalyticsSender::RemoveUserProperty(const std::string& key, double) { Drop(TheState().doubleProps, key); }

// Appends without looking for keys already present, so a key held in all three lists gives three
// parameters. A null pointer is ignored.
void AnalyticsSender::TryAppendUserPropertiesToFBParam(std::vector<AnalyticsBackend::Parameter>* parameters) {
    if (!parameters) return;
    SenderState& s = TheState();
    for (auto& [k, v] : s.textProps) parameters->push_back({k, v});
    for (auto& [k, v] : s.longProps) parameters->push_back({k, v});
    for (auto& [k, v] : s.doubleProps) parameters->push_back({k, v});
}

void AnalyticsSender::TryAppendUserPropertiesTo(std::map<std::string, std::string>* parameters) {
    if (!parameters) return;
    SenderState& s = TheState();
    // Doubles go first and texts last because assignment overwrites: with "rank" held as 1.5, 3
    // and "gold", the map ends with "gold". Entries the caller already had under such keys are
    // replaced too.
    for (auto& [k, v] : s.doubleProps) (*parameters)[k] = engine::Format::Double(v);
    for (auto& [k, v] : s.longProps) (*parameters)[k] = engine::Format::Int(v);
    for (auto& [k, v] : s.textProps) (*parameters)[k] = v;
}

}  // namespace Halvern::Core::AnalyticsV2

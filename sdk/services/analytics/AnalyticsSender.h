#pragma once
// The analytics fan-out's facade: one delegator per event kind, each passing its calls to the
// handlers of the services that take that kind.
//
// Init runs once per run: settings, the twelve delegators, the game-analytics SDK, the first-open
// attribution event, the new/old version dimension, then IsInited. Every delegator getter calls
// Init first, so an event raised before the start-up routine's analytics step initialises the
// fan-out on the spot and is delivered; a getter reached while Init runs builds that one delegator
// at once (Init keeps it), so its event is delivered too, and starts no second initialisation.
//
// The first-open event goes out once per install, and only to a started attribution SDK: until
// the SDK reports itself started it waits, frame by frame, on the world's routine host, and it is
// marked sent only when it was tracked. A run that ends before that sends it in the next run.
//
// A missing settings asset is reported; the handlers then use the defaults of AnalyticsV2Settings
// (SettingsOrDefaults). Main loop only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AnalyticsBackend.h"
#include "sdk/services/analytics/BannerEventDelegator.h"
#include "sdk/services/analytics/CustomEventDelegator.h"
#include "sdk/services/analytics/DesignEventDelegator.h"
#include "sdk/services/analytics/FunnelEventDelegator.h"
#include "sdk/services/analytics/InterstitialEventDelegator.h"
#include "sdk/services/analytics/MobileNotificationEventDelegate.h"
#include "sdk/services/analytics/NativeAdEventDelegator.h"
#include "sdk/services/analytics/OpenAdEventDelegator.h"
#include "sdk/services/analytics/PaymentEventDelegator.h"
#include "sdk/services/analytics/ResourceEventDelegator.h"
#include "sdk/services/analytics/RewardedEventDelegator.h"
#include "sdk/services/analytics/StageEventDelegator.h"

namespace Halvern::Core::AnalyticsV2 {

class AnalyticsV2Settings;

class AnalyticsSender {
public:
    // The preference that keeps the first application version this install ran.
    static constexpr const char* kVersionKey = "C_V";

    static void Init();
    static bool IsInited();
    static void SetIsInited(bool value);

    static Delegator::StageEventDelegator& StageEvent();
    static Delegator::OpenAdEventDelegator& AdsAppOpen();
    static Delegator::InterstitialEventDelegator& AdsInterstitialEvent();
    static Delegator::RewardedEventDelegator& AdsRewardedVideoEvent();
    static Delegator::BannerEventDelegator& AdsBannerEvent();
    static Delegator::NativeAdEventDelegator& NativeAdEvent();
    static Delegator::ResourceEventDelegator& ResourceEvent();
    static Delegator::FunnelEventDelegator& FunnelEvent();
    static Delegator::CustomEventDelegator& CustomEvent();
    static Delegator::PaymentEventDelegator& PaymentEvent();
    static Delegator::DesignEventDelegator& DesignEvent();
    static Delegator::MobileNotificationEventDelegate& MobileNotificationEvent();

    // The loaded settings or nullptr; neither initialises.
    static const AnalyticsV2Settings* Settings();
    static const AnalyticsV2Settings& SettingsOrDefaults();
    static void LoadSettings();

    static void SendFirstOpenEvent();

    // Pauses (true) or resumes the game-analytics timer named placement.
    static void OnApplicationPause(bool pauseStatus, const std::string& placement);

    static bool IsSendedEvent(const std::string& eventName);
    static void SetSendedEvent(const std::string& eventName);

    // A key already held in the map of that value type is replaced in place.
    static void AddUserProperty(const std::string& key, const std::string& value);
    static void AddUserProperty(const std::string& key, std::int64_t value);
    static void AddUserProperty(const std::string& key, double value);
    // The value is not used; only the map of its type loses the key.
    static void RemoveUserProperty(const std::string& key, const std::string& value);
    static void RemoveUserProperty(const std::string& key, std::int64_t value);
    static void RemoveUserProperty(const std::string& key, double value);

    // Text, then integer, then double properties, each in the order they were added. A null list gets nothing.
    static void TryAppendUserPropertiesToFBParam(std::vector<engine::services::AnalyticsBackend::Parameter>* parameters);
    // Double, then integer, then text properties; numbers as shortest round-trip text. A null map gets nothing.
    static void TryAppendUserPropertiesTo(std::map<std::string, std::string>* parameters);

    AnalyticsSender() = delete;
};

}  // namespace Halvern::Core::AnalyticsV2

#pragma once
// Stand-in for the game-analytics service's SDK: progression, design, ad, business and resource
// events, a custom dimension and named timers. It needs no start-up answer: Initialize marks it
// ready at once, and events sent before that are still taken, as the real SDK queues them.
//
// Every call is appended to the call log as ("GameAnalytics", <call>, ...). Timers measure the
// current world's unscaled time in milliseconds; a paused timer does not advance; stopping an
// unknown timer gives 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/GameAnalyticsTypes.h"

namespace engine::services {

class GameAnalyticsService {
public:
    static constexpr const char* kService = "GameAnalytics";

    static void SetBuild(std::string_view build);
    static void Initialize();
    static bool IsInitialized();
    // Impression-revenue notices of the mediation SDK are passed on from now on.
    static void SubscribeMaxImpressions();
    static void SetCustomDimension01(std::string_view value);

    static void AddProgressionEvent(GAProgressionStatus status, std::string_view p1, std::string_view p2 = {},
                                    std::string_view p3 = {}, std::optional<int> score = std::nullopt);
    static void AddDesignEvent(std::string_view eventName, std::optional<float> value = std::nullopt);
    static void AddAdEvent(GAAdAction action, GAAdType type, std::string_view sdkName, std::string_view placement,
                           std::optional<GAAdError> noAdReason = std::nullopt,
                           std::optional<std::int64_t> duration = std::nullopt);
    static void AddBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                 std::string_view itemId, std::string_view cartType);
    static void AddResourceEvent(GAResourceFlow flow, std::string_view currency, float amount,
                                 std::string_view itemType, std::string_view itemId);

    static void StartTimer(std::string_view key);
    static void PauseTimer(std::string_view key);
    static void ResumeTimer(std::string_view key);
    static std::int64_t StopTimer(std::string_view key);

    GameAnalyticsService() = delete;
};

}  // namespace engine::services

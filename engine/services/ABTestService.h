#pragma once
// Stand-in for the analytics and A/B-testing service's SDK: custom events with a text-to-text
// map, ad tracking, progression and purchase events, and remote values.
//
// Every call is appended to the call log as ("ABTest", <call>, ...). Settings of the "abTest"
// stand-in: "initDelay" (unscaled seconds until the library reports itself ready after
// Initialize, default 0.2), "remoteDelay" (seconds until a remote-configuration update answers,
// default 0.5), "remoteValues" (an object of key to text; other kinds are written as JSON text).
// The update answers on a worker thread, as the real SDK does; only after that answer does
// GetRemoteConfigForKey see the values. Until then, and for unknown keys, it gives the default.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::services {

class ABTestService {
public:
    static constexpr const char* kService = "ABTest";
    static constexpr const char* kSettings = "abTest";

    enum class AdType { Interstitial = 0, Reward = 1 };
    enum class ProgressionType { Started = 0, Completed = 1, Failed = 2 };

    static void Initialize();
    // Initialize has been called.
    static bool IsInitialized();
    // The library has finished initialising.
    static bool IsByteBrewInitialized();

    static void RemoteConfigsUpdated(std::function<void()> done);
    static std::string GetRemoteConfigForKey(std::string_view key, std::string_view defaultValue);

    static void NewCustomEvent(std::string_view name);
    static void NewCustomEvent(std::string_view name, const std::map<std::string, std::string>& parameters);
    static void TrackAdEvent(AdType type, std::string_view adLocation);
    static void NewProgressionEvent(ProgressionType type, std::string_view environment, std::string_view stage,
                                    std::optional<std::string> value = std::nullopt);
    static void TrackGoogleInAppPurchaseEvent(std::string_view store, std::string_view currency, float amount,
                                              std::string_view itemId, std::string_view category);

    ABTestService() = delete;
};

}  // namespace engine::services

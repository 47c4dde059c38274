#pragma once
// Stand-in for the attribution SDK: started once with the app's configuration, then tracks events
// by event token (with an optional revenue) and ad revenue records, and reports the install's
// attribution to the configuration's callback.
//
// Every call is appended to the call log as ("Attribution", <call>, ...). The app token and the
// app secret are keys and are never logged, only whether they were given. Start is asynchronous:
// the SDK reports itself started after "startDelay" unscaled seconds (default 0) of the
// "attribution" stand-in settings, at least a frame after the call. Events tracked before the SDK
// has started are logged with "started": false, and the real SDK would not attribute them.
//
// Attribution: when the settings hold "attribution" (an object with "network" and "campaign", or
// null for an SDK that answers without a record), the SDK tells the callback "attributionDelay"
// seconds (default 1) after it has started, on the main loop, and logs "AttributionChanged".
// Like the real SDK it remembers what it reported on this device ("attribution_standin.json" in
// the data folder) and reports again only when the attribution differs. Without "attribution" it
// never reports. A callback that throws is caught and logged at the SDK's boundary.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::services {

class AttributionService {
public:
    static constexpr const char* kService = "Attribution";
    static constexpr const char* kSettings = "attribution";
    static constexpr const char* kFileName = "attribution_standin.json";

    struct Attribution {
        std::string network;
        std::string campaign;
    };
    // nullptr: the SDK answered without a record.
    using AttributionChanged = std::function<void(const Attribution* attribution)>;

    struct Config {
        std::string appToken;
        std::string environment;  // "sandbox" or "production"
        std::string logLevel;     // "info", "error", ...
        bool sendInBackground = false;
        bool eventBuffering = false;
        bool launchDeferredDeeplink = true;
        std::optional<std::array<std::int64_t, 5>> appSecret;  // secret id and info 1 to 4
        std::string callbackObject;  // the scene object the SDK's notices are reported under
        AttributionChanged attributionChanged;
    };

    AttributionService() = delete;

    static void Start(const Config& config);
    // A start without callbacks or app secret.
    static void Start(std::string_view appToken, std::string_view environment);
    static bool IsStarted();

    static void TrackEvent(std::string_view eventToken, std::optional<double> revenue = std::nullopt,
                           std::string_view currency = {});

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };
    static void TrackAdRevenue(const AdRevenue& record);
};

}  // namespace engine::services

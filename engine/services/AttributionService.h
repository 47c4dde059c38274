#pragma once
// Stand-in for the attribution SDK: started once with the app's token, then tracks events by
// event token (with an optional revenue) and ad revenue records.
//
// Every call is appended to the call log as ("Attribution", <call>, ...). Start is asynchronous:
// the SDK reports itself started after "startDelay" unscaled seconds (default 0) of the
// "attribution" stand-in settings, at least a frame after the call. The app token is a key
// and is never logged. Events tracked before the SDK has started are logged with "started": false,
// and the real SDK would not attribute them.
#include <optional>
#include <string>
#include <string_view>

namespace engine::services {

class AttributionService {
public:
    static constexpr const char* kService = "Attribution";
    static constexpr const char* kSettings = "attribution";

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };

    static void Start(std::string_view appToken, std::string_view environment);
    static bool IsStarted();

    static void TrackEvent(std::string_view eventToken, std::optional<double> revenue = std::nullopt,
                           std::string_view currency = {});
    static void TrackAdRevenue(const AdRevenue& record);

    AttributionService() = delete;
};

}  // namespace engine::services

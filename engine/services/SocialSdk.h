#pragma once
// Stand-in for the social network's app SDK: initialise (answering after "initDelay" seconds of
// standIns.social, default 0.05), the initialised query, app activation and the advertiser-tracking
// switch. Every call but the query is appended to the call log under "Social".
#include <functional>

#include "engine/io/Json.h"

namespace engine::services {

class SocialSdk {
public:
    static constexpr const char* kService = "Social";
    static constexpr const char* kSettings = "social";

    // Replaces the project's section for this run (tests).

    static void Configure(Json script);
    static bool IsInitialized();
    static void Init(std::function<void()> onInitialized);
    static void ActivateApp();
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static bool AdvertiserTrackingEnabled();

    SocialSdk() = delete;
};

}  // namespace engine::services

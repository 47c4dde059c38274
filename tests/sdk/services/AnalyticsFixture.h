/*
 * Prepares a world in which the analytics sender can start from known settings, and reads back
 * what it passed on to the services. SetUp writes both settings assets and then empties the shared
 * call log, so a test's own calls are the first entries. Tests then raise events and compare the
 * log, either as text lines or as structured entries. A test that needs other settings must write
 * them before the sender first starts, because the sender loads them while it initialises.
 */
#pragma once
// A test world with the analytics settings assets and a clean services call log. Calls() lists
// what the stand-ins received as "<service> <call> <args>" lines, for whole-sequence checks.
#include <string>
#include <vector>

#include "../SdkFixture.h"
#include "engine/services/CallLog.h"
#include "sdk/HalvernRegistration.h"

namespace sdk_testing {

class AnalyticsWorld : public ResourceWorld {
protected:
    void SetUp() override {
        ResourceWorld::SetUp();
        Halvern::RegisterHalvernTypes();
        WriteSettings(true);
        Write("Halvern/AdjustEventSettings.json", R"({"type": "Halvern.Core.AnalyticsV2.AdjustEventSettings", "fields": {
          "_firstOpenEventInfos": [{"FirstOpenStyleEnum": "App", "EventToken": "fopen1"}],
          "_specificValueEventInfos": [
            {"ValueStyleEnum": "Level", "ActionStyleEnum": "Start", "Value": 1, "EventToken": "lvs001"},
            {"ValueStyleEnum": "Level", "ActionStyleEnum": "End", "Value": 1, "EventToken": "lve001"},
            {"ValueStyleEnum": "Level", "ActionStyleEnum": "Start", "Value": 2, "EventToken": ""},
            {"ValueStyleEnum": "AdImpression_All", "ActionStyleEnum": "Allways", "Value": 1, "EventToken": "aia001"},
            {"ValueStyleEnum": "AdImpression_All", "ActionStyleEnum": "Allways", "Value": 2, "EventToken": "aia002"},
            {"ValueStyleEnum": "AdImpression_Interstitial", "ActionStyleEnum": "Allways", "Value": 1, "EventToken": "aii001"},
            {"ValueStyleEnum": "AdImpression_RewardedVideo", "ActionStyleEnum": "Allways", "Value": 1, "EventToken": "air001"}],
          "_iapEventInfos": []}})");
        engine::services::CallLog::Clear();
    }
    // Rewrites the whole asset, so the last stage stays 5 whichever way the flag is set.
    void WriteSettings(bool autoFunnel) {
        Write("Halvern/AnalyticsV2Settings.json",
              std::string(R"({"type": "Halvern.Core.AnalyticsV2.AnalyticsV2Settings", "fields": {"_useStageAutoFunnel": )") +
                  (autoFunnel ? "true" : "false") + R"(, "_autoFunnelLastStage": 5}})");
    }
    // Without a service name the lines of all services come back in the order they were logged,
    // which lets a test check the order between services too.
    static std::vector<std::string> Calls(const std::string& service = {}) {
        std::vector<std::string> out;
        for (auto& c : engine::services::CallLog::Entries())
            if (service.empty() || c.service == service) out.push_back(c.service + " " + c.call + " " + c.args.dump());
        return out;
    }
    static std::vector<engine::services::ServiceCall> Of(const char* service, const char* call = "") {
        return engine::services::CallLog::Of(service, call);
    }
};

}  // namespace sdk_testing

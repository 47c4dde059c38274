#pragma once
// A world for the SDK's start-up: stand-ins scripted per test, the call log cleared, the SDK's
// types registered, and helpers that step until something holds.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/CallLog.h"
#include "engine/services/ConsentService.h"
#include "engine/services/SocialSdk.h"
#include "engine/ui/UiRegistration.h"
#include "sdk/HalvernRegistration.h"
#include "sdk/services/app/App.h"
#include "tests/sdk/SdkFixture.h"

namespace sdk_testing {

class BootWorld : public ResourceWorld {
protected:
    void SetUp() override {
        ResourceWorld::SetUp();
        // Release-log on, so the start-up's info lines pass the log filter.
        Write("Halvern/BuildSetting.json",
              R"({"type": "Halvern.BuildSetting", "fields": {"_isOnDebugLogAtReleaseMode": true}})");
        engine::RegisterUiTypes();
        Halvern::RegisterHalvernTypes();
        engine::services::CallLog::Clear();
        Consent({{"required", true}, {"answer", "consent"}, {"updateDelay", 0.2}, {"answerDelay", 1.0}});
        engine::services::SocialSdk::Configure({{"initDelay", 0.05}});
    }
    static void Consent(engine::Json script) { engine::services::ConsentService::Configure(std::move(script)); }

    Halvern::App& MakeApp(const std::string& name = "App") { return Make(name).AddComponent<Halvern::App>(); }

    // Steps frames until the condition holds; false after `limit` frames.
    bool StepUntil(const std::function<bool()>& condition, int limit = 3600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    // "Service.Call" of every logged call, in order, optionally of one service.
    static std::vector<std::string> Calls(const std::string& service = {}) {
        std::vector<std::string> out;
        for (const auto& c : engine::services::CallLog::Entries())
            if (service.empty() || c.service == service) out.push_back(c.service + "." + c.call);
        return out;
    }
    static int IndexOf(const std::vector<std::string>& calls, const std::string& call) {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == call) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace sdk_testing

#pragma once
// One remote setting: a row of the "RemoteConfig" table, found by its key. `value` is text,
// converted by each reader with its own fallback; the A/B refresh may replace it at start-up.
#include <string>

#include "sdk/foundation/statics/Data.h"

namespace Halvern::Statics {

class RemoteConfig : public Data {
public:
    static constexpr const char* kTypeName = "Halvern.Statics.RemoteConfig";

    // Interstitials on when the integer is not 0.
    static constexpr const char* IS_ON = "IS_ON";
    // Two integers separated by ';'.
    static constexpr const char* IS_N_SECSHOW = "IS_N_SECSHOW";
    // First stage at which interstitials are shown.
    static constexpr const char* IS_START_LV = "IS_START_LV";
    // Seconds between interstitials.
    static constexpr const char* IS_INTERVAL = "IS_INTERVAL";
    // Player speed variant (1 or 2).
    static constexpr const char* SPEED_PL = "SPEED_PL";
    // Staff speed variant (1 or 2).
    static constexpr const char* SPEED_ST = "SPEED_ST";
    // Seconds between speed-boost offers.
    static constexpr const char* RV_SPEED_INTERVAL = "RV_SPEED_INTERVAL";
    // Seconds between money offers.
    static constexpr const char* RV_MONEY_INTERVAL = "RV_MONEY_INTERVAL";
    // Room upgrades on when the integer is 1.
    static constexpr const char* UPGRADE_ENABLED = "UPGRADE_ENABLED";

    template <class B>
    static void Reflect(B& b) {
        Data::Reflect(b);
        b.Field("value", &RemoteConfig::value);
    }

    std::string value;
};

}  // namespace Halvern::Statics

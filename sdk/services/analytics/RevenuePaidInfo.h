/*
 * Carries the network, the ad unit, the placements and the amount of an impression's revenue to
 * the handlers' RevenuePaid.
 */
#pragma once
// One ad impression's revenue notice.
#include <string>

namespace Halvern::Core::AnalyticsV2 {

struct RevenuePaidInfo {
    std::string NetworkName;
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    // Holds no currency; the Adjust handler reports the number as "USD". It starts at 0, so a
    // default-built notice has a defined amount.
    double Revenue = 0;

    RevenuePaidInfo() = default;
    RevenuePaidInfo(std::string networkName, std::string adUnitId, std::string placement, std::string networkPlacement,
                    double revenue)
        : NetworkName(std::move(networkName)), AdUnitId(std::move(adUnitId)), Placement(std::move(placement)),
          NetworkPlacement(std::move(networkPlacement)), Revenue(revenue) {}
};

}  // namespace Halvern::Core::AnalyticsV2

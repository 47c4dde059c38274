#pragma once
// Util.ImpressionTokenSet: ad-impression counts (1, 3, 5, 10, 20 ... 100) to the attribution token
// fields ad_impression_<count> of the AdjustEvents asset, built on first use. Nothing sends from
// it; the attribution handlers take their milestones from AdjustEventSettings. Without the asset
// the map is empty.
#include <map>
#include <string>

namespace Halvern::Core::AnalyticsV2 {

class Util {
public:
    static const std::map<int, std::string>& ImpressionTokenSet();

    Util() = delete;
};

}  // namespace Halvern::Core::AnalyticsV2

#pragma once
// One service's handler of payments; the amount is the price in minor units.
#include <string>

#include "sdk/services/analytics/IEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class IPaymentEventHandler : public IEventHandler {
public:
    virtual void Send(const std::string& productName, const std::string& currency, int amount,
                      const std::string& itemType, const std::string& itemId, const std::string& cartType) = 0;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers

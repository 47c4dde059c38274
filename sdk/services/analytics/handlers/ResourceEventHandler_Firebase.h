#pragma once
// Currency earned and spent as the backend's "earn_virtual_currency" and "spend_virtual_currency",
// once it is ready.
#include "sdk/services/analytics/FirebaseTypes.h"
#include "sdk/services/analytics/IResourceEventHandler.h"

namespace Halvern::Core::AnalyticsV2::Handlers {

class ResourceEventHandler_Firebase : public IResourceEventHandler {
public:
    void Source(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) override;
    void Sink(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) override;

private:
    void SendFirebaseEvent(EFirebaseEvent eventName, const std::string& currency, int amount, const std::string& placement,
                           const std::string& itemId);
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers

#pragma once
// Marker base of every analytics handler interface.
namespace Halvern::Core::AnalyticsV2::Handlers {

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};

}  // namespace Halvern::Core::AnalyticsV2::Handlers

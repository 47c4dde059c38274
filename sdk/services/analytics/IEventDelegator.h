#pragma once
// A delegator of one event kind: Init builds its handler list once, Release drops it.
namespace Halvern::Core::AnalyticsV2::Delegator {

class IEventDelegator {
public:
    virtual ~IEventDelegator() = default;
    virtual void Init() = 0;
    virtual void Release() = 0;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator

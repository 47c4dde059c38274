#pragma once
// Holds the handlers of one event kind and passes each call to every handler in list order.
//
// Init builds the list once, through the add steps in the fixed service order Dummy,
// GameAnalytics, Firebase, Adjust, Funnel, ByteBrew; each step appends at most one handler and
// does nothing while the list is absent. Before Init and after Release every call reaches no one.
// A handler added while a call is being passed on does not receive that call.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/services/analytics/IEventDelegator.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

template <class THandler>
class EventDelegator : public IEventDelegator {
public:
    void Init() override {
        if (_handlers) return;
        _handlers.emplace();
        TryAddDummyHandler();
        TryAddGameAnalyticsHandler();
        TryAddFirebaseHandler();
        TryAddAdjust();
        TryAddFunnel();
        TryAddByteBrew();
    }
    void Release() override { _handlers.reset(); }

    bool HasList() const { return _handlers.has_value(); }
    std::size_t HandlerCount() const { return _handlers ? _handlers->size() : 0; }
    THandler* HandlerAt(std::size_t i) const { return _handlers && i < _handlers->size() ? (*_handlers)[i].get() : nullptr; }

protected:
    virtual void TryAddDummyHandler() {}
    virtual void TryAddGameAnalyticsHandler() {}
    virtual void TryAddFirebaseHandler() {}
    virtual void TryAddAdjust() {}
    virtual void TryAddFunnel() {}
    virtual void TryAddByteBrew() {}

    template <class H>
    void Add() {
        if (_handlers) _handlers->push_back(std::make_unique<H>());
    }

    template <class F>
    void ForEach(F&& call) {
        if (!_handlers) return;
        const std::size_t count = _handlers->size();
        for (std::size_t i = 0; i < count && _handlers && i < _handlers->size(); ++i) call(*(*_handlers)[i]);
    }

private:
    std::optional<std::vector<std::unique_ptr<THandler>>> _handlers;
};

}  // namespace Halvern::Core::AnalyticsV2::Delegator

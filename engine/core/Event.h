#pragma once
// Ordered multicast of delegates. Handlers run in the order they were added; handlers added or
// removed during an invoke take effect from the next invoke. A handler that throws is logged and
// the rest still run. Dead handlers (destroyed targets) are skipped and pruned.
#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler h) {
        if (!h.IsEmpty()) _handlers.push_back(std::move(h));
    }
    // Removes the last handler equal to h (the most recently added one), so a handler added twice
    // and removed once still runs once.
    bool Remove(const Handler& h) {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (*it == h) {
                _handlers.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    bool Contains(const Handler& h) const {
        return std::find(_handlers.begin(), _handlers.end(), h) != _handlers.end();
    }
    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }
    void Clear() { _handlers.clear(); }
    std::size_t Count() const { return _handlers.size(); }
    bool Empty() const { return _handlers.empty(); }

    void Invoke(Args... args) {
        auto snapshot = _handlers;
        bool sawDead = false;
        for (auto& h : snapshot) {
            if (!h.IsAlive()) {
                sawDead = true;
                continue;
            }
            try {
                h(args...);
            } catch (const std::exception& e) {
                Log::Exception(e);
            } catch (...) {
                Log::Exception("unknown exception in an event handler");
            }
        }
        if (sawDead) {
            std::erase_if(_handlers, [](const Handler& h) { return !h.IsAlive(); });
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    std::vector<Handler> _handlers;
};

}  // namespace engine

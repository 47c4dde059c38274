#pragma once
// The event operations on an event source's own dispatcher. Each one, a removal or a dispatch
// included, creates the source's dispatcher when it has none. A source already destroyed has none.
#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "corelib/core/KEvent.h"

namespace nx::corelib {

template <class S>
concept KEventSource = std::derived_from<S, IKEventSource> && std::derived_from<S, engine::Tracked>;

class KEventExtension {
public:
    template <KEventSource S, class... A>
    static void AddListener(S& source, const std::string& eventName, engine::Delegate<void(A...)> handler) {
        if (auto* d = KEvent::Get(source, true)) d->AddListener(eventName, std::move(handler));
    }
    template <KEventSource S>
    static void AddListeners(S& source, const std::vector<std::pair<std::string, KEvent::Action>>& pairs) {
        if (auto* d = KEvent::Get(source, true)) d->AddListeners(pairs);
    }
    template <KEventSource S, class... A>
    static void RemoveListener(S& source, const std::string& eventName, engine::Delegate<void(A...)> handler) {
        if (auto* d = KEvent::Get(source, true)) d->RemoveListener(eventName, std::move(handler));
    }
    template <KEventSource S>
    static void RemoveListeners(S& source, const std::vector<std::pair<std::string, KEvent::Action>>& pairs) {
        if (auto* d = KEvent::Get(source, true)) d->RemoveListeners(pairs);
    }
    template <KEventSource S, class... P>
    static void Dispatch(S& source, const std::string& eventName, P&&... p) {
        if (auto* d = KEvent::Get(source, true)) d->Dispatch(eventName, std::forward<P>(p)...);
    }

    KEventExtension() = delete;
};

}  // namespace nx::corelib

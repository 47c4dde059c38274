#pragma once
// State of an engine system that lives with the current world: made on first use, made anew when
// the current world changes (or after Statics::ResetAll), with its frame step added to that world
// once. A step left behind in an old world finds its token stale and does nothing.
#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace engine {

struct WorldBinding {
    World* world = nullptr;
    Ref<Tracked> host;  // the world's app host: reads as none once that world is gone
    unsigned long long token = 0;
};

namespace detail {
inline std::atomic<unsigned long long> g_nextBindingToken{1};
}

// The slot's state bound to the current world (nullptr outside a world). State derives from
// WorldBinding and is default-constructible and assignable. For removals, which must not bind,
// read `slot.IfMade()`.
template <class State>
State* BindToWorld(Static<State>& slot, Phase phase, void (*step)()) {
    World* w = World::Current();
    if (!w) return nullptr;
    State& st = slot.Get();
    if (st.world != w || !st.host) {
        st = State{};
        st.world = w;
        st.host.Reset(&w->AppHost());
        st.token = detail::g_nextBindingToken.fetch_add(1);
        const unsigned long long token = st.token;
        w->AddSystem(phase, [&slot, token, step] {
            const State* now = slot.IfMade();
            if (now && now->token == token) step();
        });
    }
    return &st;
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace engine

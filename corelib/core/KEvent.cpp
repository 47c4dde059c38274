/*
 * Delivers named events to handlers through one global dispatcher and one for each source object
 * that asked for its own. A dispatcher files handlers by event name and then by number of
 * parameters. Dispatch copies the matching list and passes it to EditorTryDispatch, which runs it
 * at once or, if that dispatcher is already busy, leaves it to KAsync until it is free. Source
 * dispatchers are found by instance id and dropped on the next lookup or count after their object
 * is destroyed.
 */
#include "corelib/core/KEvent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

#include "corelib/system/KAsync.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"

namespace nx::corelib {
namespace {

// The handle tells whether the source still exists without touching the source. The dispatcher is
// shared so that a waiting dispatch can hold it after this entry is gone.
struct SourceEntry {
    std::shared_ptr<engine::TrackedHandle> life;
    std::shared_ptr<KEvent::Dispatcher> dispatcher;
};

struct KEventState {
    std::shared_ptr<KEvent::Dispatcher> global = std::make_shared<KEvent::Dispatcher>();
    std::unordered_map<int, SourceEntry> dispatcherMap;

    void DropDestroyedSources() {
        std::erase_if(dispatcherMap, [](const auto& e) { return !e.second.life || !e.second.life->ptr; });
    }
};

engine::Static<KEventState> g_state;
KEventState& TheState() { return g_state.Get(); }

void Prune(KEvent::HandlerList& list) {
    std::erase_if(list, [](const auto& h) { return !h->IsAlive(); });
}

}  // namespace

// __cxa_demangle returns a buffer from malloc, so it is copied and then freed. If it fails, the
// raw type name is used.
std::string detail::TypeName(const std::type_info& type) {
    int status = 0;
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && text) ? text : type.name();
    std::free(text);
    return out;
}

void KEvent::Dispatcher::AddListeners(const std::vector<std::pair<std::string, Action>>& pairs) {
    for (const auto& [name, handler] : pairs) AddListener(name, handler);
}

void KEvent::Dispatcher::RemoveListeners(const std::vector<std::pair<std::string, Action>>& pairs) {
    for (const auto& [name, handler] : pairs) RemoveListener(name, handler);
}

void KEvent::Dispatcher::Dispatch(const std::string& eventName) { Dispatch(eventName, 0, MakeInvoker({})); }

// Adding a handler that is already there moves it to the end: with A, B in the slot, adding A
// gives B, A, and A still runs once per dispatch.
void KEvent::Dispatcher::Add(const std::string& eventName, int nParams, std::shared_ptr<const Handler> handler) {
    if (!handler || nParams < 0 || nParams > MAX_PARAMS) return;
    HandlerList& slot = (*Get(eventName, true))[nParams];
    // Dead handlers go first, so the signature of one that can no longer run does not block a new
    // handler.
    Prune(slot);
    // Comparing with the first handler is enough, since each one had to pass this check to get in.
    // The same event name with another number of parameters uses another slot and is not compared.
    if (!slot.empty() && slot.front()->Signature() != handler->Signature())
        throw std::invalid_argument("KEvent: '" + eventName + "' already has handlers of another signature");
    std::erase_if(slot, [&](const auto& h) { return h->Equals(*handler); });
    slot.push_back(std::move(handler));
}

// An unknown event is ignored and no entry is made for it. Dead handlers in the slot are cleared
// on the way.
void KEvent::Dispatcher::Remove(const std::string& eventName, int nParams, const Handler& handler) {
    if (nParams < 0 || nParams > MAX_PARAMS) return;
    Slots* slots = Get(eventName, false);
    if (!slots) return;
    HandlerList& slot = (*slots)[nParams];
    std::erase_if(slot, [&](const auto& h) { return h->Equals(handler) || !h->IsAlive(); });
}

void KEvent::Dispatcher::Dispatch(const std::string& eventName, int nParams, Invoker cb) {
    if (nParams < 0 || nParams > MAX_PARAMS) return;
    Slots* slots = Get(eventName, false);
    if (!slots) return;
    HandlerList& slot = (*slots)[nParams];
    Prune(slot);
    if (slot.empty()) return;
    // The handler list is fixed here, also for a deferred dispatch.
    HandlerList captured = slot;
    // A handler removed after this point is still called by this dispatch if its target is alive,
    // and one added later is not.
    EditorTryDispatch([cb = std::move(cb), captured = std::move(captured)] { cb(captured); });
}

KEvent::Dispatcher::Slots* KEvent::Dispatcher::Get(const std::string& eventName, bool autoNew) {
    auto it = _map.find(eventName);
    if (it != _map.end()) return &it->second;
    if (!autoNew) return nullptr;
    return &_map[eventName];
}

// The flag covers the whole dispatcher, not one event name: a handler that dispatches any event
// with handlers on the same dispatcher has it put off, while other dispatchers run at once.
void KEvent::Dispatcher::EditorTryDispatch(std::function<void()> action) {
    if (!_dispatching) {
        _dispatching = true;
        // Nothing may escape here, or the flag would stay set and later dispatches would all be
        // put off.
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Warning(e.what());
        } catch (...) {
            engine::Log::Warning("unknown exception in an event dispatch");
        }
        _dispatching = false;
        return;
    }
    // The random number only links the log lines of one deferral; two deferrals can draw the same
    // one.
    const int tag = engine::Random::Range(0, 10000);
    engine::Log::Warning("[KEvent] Nested event dispatching " + std::to_string(tag) +
                         " --> delaying: " + std::to_string(_delayCount));
    ++_delayCount;
    // Keeps a dispatcher alive while its deferral waits (a source may be destroyed meanwhile).
    std::shared_ptr<Dispatcher> keep = weak_from_this().lock();
    // keep is null if no shared_ptr owns this dispatcher; its owner must then keep it alive until
    // the callback has run.
    Dispatcher* self = this;
    KAsync::WaitUntil(
        KAsync::Check([self, keep] { return !self->_dispatching; }),
        KAsync::Action([self, keep, tag, action = std::move(action)] {
            if (self->_dispatching) {
                engine::Log::Warning("Something wrong? still dispatching??? ");
                return;
            }
            self->EditorTryDispatch(action);
            --self->_delayCount;
            engine::Log::Info("Callback --> " + std::to_string(tag) + " :: " + std::to_string(self->_delayCount));
        }),
        0);
}

// Empties the slots but leaves the event's entry. A dispatch in progress works on its own copy,
// and an emptied slot accepts handlers of a new signature.
void KEvent::Dispatcher::Clear(const std::string& eventName) {
    auto it = _map.find(eventName);
    if (it != _map.end())
        for (auto& slot : it->second) slot.clear();
}

void KEvent::Dispatcher::Reset() {
    _dispatching = false;
    _map.clear();
}

// The arguments are held by value, so a deferred dispatch still has them after the caller has
// returned.
KEvent::Invoker KEvent::Dispatcher::MakeInvoker(Args args) {
    return [args = std::move(args)](const HandlerList& handlers) {
        for (const auto& h : handlers) {
            // Checked again for each handler, because an earlier one may have destroyed this one's
            // target.
            if (!h->IsAlive()) continue;
            // One failing handler is reported; the others of this dispatch still run.
            try {
                h->Invoke(args);
            } catch (const std::exception& e) {
                engine::Log::Warning(e.what());
            } catch (...) {
                engine::Log::Warning("unknown exception in an event handler");
            }
        }
    };
}

void KEvent::AddListeners(const std::vector<std::pair<std::string, Action>>& pairs) { Global().AddListeners(pairs); }
void KEvent::RemoveListeners(const std::vector<std::pair<std::string, Action>>& pairs) {
    Global().RemoveListeners(pairs);
}

// Returns null for a destroyed source, and for one without a dispatcher when autoNew is false. The
// map owns the result, so callers should not keep the pointer beyond the life of the source.
KEvent::Dispatcher* KEvent::Get(const engine::Tracked& dsp, bool autoNew) {
    KEventState& s = TheState();
    s.DropDestroyedSources();
    if (!engine::IsAlive(&dsp)) return nullptr;
    auto it = s.dispatcherMap.find(dsp.InstanceId());
    if (it != s.dispatcherMap.end()) return it->second.dispatcher.get();
    if (!autoNew) return nullptr;
    auto& entry = s.dispatcherMap[dsp.InstanceId()];
    entry.life = dsp.Handle();
    entry.dispatcher = std::make_shared<Dispatcher>();
    return entry.dispatcher.get();
}

KEvent::Dispatcher& KEvent::Global() { return *TheState().global; }

std::size_t KEvent::SourceCount() {
    KEventState& s = TheState();
    s.DropDestroyedSources();
    return s.dispatcherMap.size();
}

}  // namespace nx::corelib

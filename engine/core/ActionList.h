#pragma once
// A scene-bound list of calls (a button's click, a zone's hooks): persistent calls written in
// content, then listeners added by code. Content writes it as
//   [{"target": {"ref": "<id>", "component": "<Type>"}, "method": "Name", "arg": <value>}]
// The method is resolved against the target's reflected methods when the scene loads, and the
// argument must be of the method's kind: a missing method or a wrong argument is a load mistake.
//
// Invoke runs the persistent calls in written order, then the listeners in the order added.
// A call whose target has been destroyed is skipped; a call or listener that throws is logged
// and the rest still run. Instantiate copies the persistent calls with their targets (and object
// arguments) mapped into the copy; listeners are runtime state and are not copied.
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Reflect.h"

namespace engine {

class ActionList {
public:
    using Listener = Delegate<void()>;

    struct PersistentCall {
        Ref<Tracked> target;
        std::string method;
        ArgValue arg;
        const MethodInfo* resolved = nullptr;
    };

    void AddListener(Listener listener);
    // Removes the most recently added listener equal to this one.
    void RemoveListener(const Listener& listener);
    // Listeners only; the persistent calls from content stay.
    void RemoveAllListeners();
    void Invoke();

    // Appends a persistent call in code; false (and a log line) when the target has no such
    // method or the argument is of the wrong kind.
    bool AddPersistentCall(Tracked& target, const std::string& method, ArgValue arg = {});
    const std::vector<PersistentCall>& persistentCalls() const { return _calls; }
    int GetPersistentEventCount() const { return static_cast<int>(_calls.size()); }
    std::size_t listenerCount() const { return _listeners.size(); }

private:
    friend struct FieldCodec<ActionList>;
    std::vector<PersistentCall> _calls;
    std::vector<Listener> _listeners;
};

const char* ArgKindName(ArgKind kind);

template <>
struct FieldCodec<ActionList> {
    static bool Read(ActionList& out, const Json& j, ReadContext& ctx);
    static Json Write(const ActionList& v, WriteContext& ctx);
    static void Copy(ActionList& dst, const ActionList& src, CloneContext& ctx);
};

}  // namespace engine

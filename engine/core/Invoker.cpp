/*
 * Queues delayed calls to argument-free methods of behaviours and runs the due ones from a system
 * in the Animate phase. Invoke resolves the method once and stores it with its due time;
 * cancelling only marks entries in the shared list, and Update removes them.
 */
#include "engine/core/Invoker.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct PendingCall {
    Ref<Behaviour> host;
    std::string method;
    const MethodInfo* info = nullptr;
    double due = 0;
    bool cancelled = false;
};

struct InvokerState {
    std::vector<PendingCall> calls;
    int drivenWorld = 0;
};

Static<InvokerState> g_state;
InvokerState& TheState() { return g_state.Get(); }

// Adds the driving system once for each change of application host, recognised by its instance id.
// The lambda looks up the current world on each run, so it holds no reference to w.
void EnsureDriven(World& w) {
    InvokerState& s = TheState();
    int id = w.AppHost().InstanceId();
    if (s.drivenWorld == id) return;
    s.drivenWorld = id;
    w.AddSystem(Phase::Animate, [] {
        if (World* cur = World::Current()) Invoker::Update(cur->time().time);
    });
}

}  // namespace

bool Invoker::Invoke(Behaviour& host, std::string_view method, float delaySeconds) {
    const TypeInfo* type = host.Type();
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (!info || info->arg != ArgKind::None) {
        Log::Warning("Invoke: " + std::string(type ? type->name : "an unregistered type") + " on '" + host.name() +
                     "' has no method '" + std::string(method) + "' without an argument");
        return false;
    }
    World& w = host.object().world();
    EnsureDriven(w);
    // A negative delay counts as zero.
    TheState().calls.push_back({Ref<Behaviour>(host), std::string(method), info,
                             w.time().time + std::max(0.f, delaySeconds)});
    return true;
}

void Invoker::CancelInvoke(Behaviour& host, std::string_view method) {
    for (auto& c : TheState().calls)
        if (c.host.Get() == &host && c.method == method) c.cancelled = true;
}

void Invoker::CancelInvoke(Behaviour& host) {
    for (auto& c : TheState().calls)
        if (c.host.Get() == &host) c.cancelled = true;
}

bool Invoker::IsInvoking(const Behaviour& host, std::string_view method) {
    for (auto& c : TheState().calls)
        if (!c.cancelled && c.host.Get() == &host && c.method == method) return true;
    return false;
}

bool Invoker::IsInvoking(const Behaviour& host) {
    for (auto& c : TheState().calls)
        if (!c.cancelled && c.host.Get() == &host) return true;
    return false;
}

void Invoker::Update(double scaledTime) {
    InvokerState& s = TheState();
    // Due calls in the order they were made; calls made while these run wait for the next frame.
    std::vector<PendingCall> due;
    // Due calls are copied out before any runs, because a called method may use Invoke and grow
    // s.calls, which would invalidate this loop.
    for (auto& c : s.calls) {
        if (c.cancelled || !c.host) {
            c.cancelled = true;
            continue;
        }
        // The small tolerance keeps floating-point rounding from delaying a call by a frame.
        if (c.due <= scaledTime + 1e-9) {
            due.push_back(c);
            c.cancelled = true;
        }
    }
    std::erase_if(s.calls, [](const PendingCall& c) { return c.cancelled; });
    for (auto& c : due) {
        // Looked up again because an earlier call in this loop may have destroyed the host.
        Behaviour* host = c.host.Get();
        if (!host) continue;
        try {
            c.info->call(*host, {});
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

}  // namespace engine

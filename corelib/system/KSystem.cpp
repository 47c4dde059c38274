/*
 * Keeps the three frame notifications and the serving instance in one static state, so code can
 * subscribe before any KSystem has woken. Awake makes the first instance the serving one and keeps
 * it across scene loads. From then on its Update, LateUpdate and FixedUpdate invoke the matching
 * notifications, and the static routine calls are forwarded to it.
 */
#include "corelib/system/KSystem.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace {

struct KSystemState {
    KSystem::Notification onUpdate;
    KSystem::Notification onLateUpdate;
    KSystem::Notification onFixedUpdate;
    engine::Ref<KSystem> api;
};

engine::Static<KSystemState> g_state;
KSystemState& TheState() { return g_state.Get(); }

}  // namespace

void KSystem::Notification::Add(Action a) {
    if (!a.IsEmpty()) _subscribers.push_back(std::move(a));
}

bool KSystem::Notification::Remove(const Action& a) {
    for (auto it = _subscribers.rbegin(); it != _subscribers.rend(); ++it) {
        if (*it == a) {
            // The base of a reverse iterator points one past its element, hence the std::next.
            // Removing A from A, B, A leaves A, B.
            _subscribers.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

void KSystem::Notification::Invoke() {
    // A snapshot: subscribing or unsubscribing from inside a subscriber counts from the next frame.
    const std::vector<Action> snapshot = _subscribers;
    bool sawDead = false;
    for (const Action& a : snapshot) {
        if (!a.IsAlive()) {
            sawDead = true;
            continue;
        }
        try {
            a();
        } catch (const std::exception& e) {
            engine::Log::Warning(e.what());
        } catch (...) {
            engine::Log::Warning("unknown exception in a frame notification");
        }
    }
    // Prunes the live list rather than the snapshot, so changes made by subscribers during the
    // loop are kept.
    if (sawDead) std::erase_if(_subscribers, [](const Action& a) { return !a.IsAlive(); });
}

KSystem::Notification& KSystem::onUpdate() { return TheState().onUpdate; }
KSystem::Notification& KSystem::onLateUpdate() { return TheState().onLateUpdate; }
KSystem::Notification& KSystem::onFixedUpdate() { return TheState().onFixedUpdate; }
KSystem* KSystem::api() { return TheState().api.Get(); }

engine::RoutineHandle KSystem::StartRoutine(engine::Routine routine, std::string name) {
    KSystem* host = api();
    if (!host) {
        engine::Log::Warning("No KSystem in the scene: routine not started!");
        return {};
    }
    // The qualified name reaches the inherited method. A plain host->StartRoutine would find this
    // static function again and recurse without end.
    return host->engine::Behaviour::StartRoutine(std::move(routine), std::move(name));
}

void KSystem::StopRoutine(const engine::RoutineHandle& handle) {
    if (KSystem* host = api()) host->engine::Behaviour::StopRoutine(handle);
}

void KSystem::StopRoutine(const std::string& name) {
    // With no serving instance there is nothing to stop, so the call does nothing and logs
    // nothing.
    if (KSystem* host = api()) host->engine::Behaviour::StopRoutine(name);
}

void KSystem::Awake() {
    KSystemState& s = TheState();
    // Returning before the Reset leaves the first instance in charge.
    if (s.api && s.api.Get() != this) {
        engine::Log::Warning("Multiple KSystem instance exist!");
        object().world().Destroy(*this);
        return;
    }
    s.api.Reset(this);
    object().world().DontDestroyOnLoad(object());
}

void KSystem::Update() {
    // A second instance is destroyed at the end of its wake frame; it must not pump meanwhile.
    if (api() != this) return;
    if (!onUpdate().Empty()) onUpdate().Invoke();
}

void KSystem::LateUpdate() {
    if (api() != this) return;
    if (!onLateUpdate().Empty()) onLateUpdate().Invoke();
}

void KSystem::FixedUpdate() {
    if (api() != this) return;
    if (!onFixedUpdate().Empty()) onFixedUpdate().Invoke();
}

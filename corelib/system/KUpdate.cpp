/*
 * Runs registered callbacks in priority order from three separate queues, each pumped by one
 * KSystem notification. Add puts one shared record into two lists: _map, searched by callback to
 * spot duplicates, and _queue, walked in run order. Removal takes the record out of _map and
 * clears its callback but leaves its _queue slot, so the indices of a running walk stay valid.
 * Dispatch nulls such slots as it meets them and erases them after the walk.
 */
#include "corelib/system/KUpdate.h"

#include <algorithm>
#include <exception>

#include "corelib/system/KSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace nx::corelib {
namespace {

struct KUpdateState {
    // Shared by all three queues, so an id passed to the wrong queue's Remove matches nothing.
    // Starting at 1 keeps ids apart from Add's -1.
    int counter = 1;
    KUpdate::UpdateQueue update, late, fixed;

    KUpdateState() {
        KSystem::onUpdate().Add(&KUpdate::UpdateFrame);
        KSystem::onLateUpdate().Add(&KUpdate::LateUpdateFrame);
        KSystem::onFixedUpdate().Add(&KUpdate::FixedUpdateFrame);
    }
};

engine::Static<KUpdateState> g_state;
KUpdateState& TheState() { return g_state.Get(); }

std::string Describe(const KUpdate::Action& callback) {
    if (auto* c = dynamic_cast<const engine::Component*>(callback.TargetObject())) return c->name() + ".()";
    return ".()";
}

}  // namespace

// The result points into _map's storage and holds only until _map changes; callers subtract
// _map.data() to get the index.
std::shared_ptr<KUpdate::UpdateInfo>* KUpdate::UpdateQueue::FindLive(const Action& callback) {
    for (auto& e : _map)
        if (e->callback == callback) return &e;
    return nullptr;
}

// Compares record addresses, not callbacks, so a newer record with an equal callback stays mapped.
void KUpdate::UpdateQueue::Unmap(const UpdateInfo& info) {
    std::erase_if(_map, [&](const std::shared_ptr<UpdateInfo>& e) { return e.get() == &info; });
}

int KUpdate::UpdateQueue::Add(Action callback, int priority, bool once, int delayInFrame) {
    if (callback.IsEmpty()) {
        engine::Log::Warning("callback should not be null!");
        return -1;
    }
    if (auto* found = FindLive(callback)) {
        // An entry whose target is gone may share its address with a new one: it no longer counts.
        if ((*found)->callback.IsAlive()) return (*found)->id;
        (*found)->callback = nullptr;
        _map.erase(_map.begin() + (found - _map.data()));
    }
    auto info = std::make_shared<UpdateInfo>();
    info->description = Describe(callback);
    info->id = TheState().counter++;
    info->delayInFrame = delayInFrame;
    info->once = once;
    info->priority = priority;
    info->callback = std::move(callback);
    _map.push_back(info);
    _queue.push_back(std::move(info));
    // Sorting waits for the next Dispatch: an entry of priority -5 added during a walk is reached
    // at its end, and takes its sorted place from the following walk on.
    _dirty = true;
    return _queue.back()->id;
}

bool KUpdate::UpdateQueue::Remove(const Action& callback) {
    if (callback.IsEmpty()) {
        engine::Log::Warning("callback should not be null!");
        return false;
    }
    auto* found = FindLive(callback);
    if (!found || (*found)->callback.IsEmpty()) return false;
    // Copied before the erase, which shifts later elements down and would leave found on another
    // record or past the end.
    std::shared_ptr<UpdateInfo> info = *found;
    _map.erase(_map.begin() + (found - _map.data()));
    info->callback = nullptr;
    return true;
}

bool KUpdate::UpdateQueue::Remove(int updateId) {
    for (auto& e : _queue) {
        if (!e || e->id != updateId) continue;
        if (e->callback.IsEmpty()) return false;
        Unmap(*e);
        e->callback = nullptr;
        return true;
    }
    return false;
}

int KUpdate::UpdateQueue::QueueSorter(const std::shared_ptr<UpdateInfo>& a, const std::shared_ptr<UpdateInfo>& b) {
    if (a && !b) return -1;
    if (!a && b) return 1;
    if (!a && !b) return 0;
    // The id tie-break gives registration order although std::sort is not stable: (priority 5, id
    // 1), (0, 3), (0, 2) run as ids 2, 3, 1.
    if (a->priority != b->priority) return a->priority < b->priority ? -1 : 1;
    if (a->id != b->id) return a->id < b->id ? -1 : 1;
    return 0;
}

bool KUpdate::UpdateQueue::ExecuteCallback(UpdateInfo* info) {
    if (!info || !info->callback.IsAlive()) return false;
    // A copy: the callback may remove itself, which clears the stored one while it runs.
    const Action callback = info->callback;
    // No exception may reach Dispatch: it would leave _dispatching set, and each later Dispatch of
    // that queue would return at once.
    try {
        callback();
    } catch (const std::exception& e) {
        engine::Log::Warning(e.what());
        return false;
    } catch (...) {
        engine::Log::Warning("unknown exception in an update callback");
        return false;
    }
    return !info->once;
}

void KUpdate::UpdateQueue::Dispatch() {
    if (_dispatching) {
        engine::Log::Warning("Dispatching!");
        return;
    }
    if (_queue.empty()) return;
    _dispatching = true;
    if (_dirty) {
        _dirty = false;
        if (_queue.size() > 1)
            std::sort(_queue.begin(), _queue.end(),
                      [](const auto& a, const auto& b) { return QueueSorter(a, b) < 0; });
    }
    int counted = 0;
    // The index and the re-read size let callbacks append to _queue, where a reallocation would
    // invalidate iterators.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        std::shared_ptr<UpdateInfo> entry = _queue[i];
        if (!entry) {
            engine::Log::Warning("Something wrong? item null!");
            ++counted;
            continue;
        }
        if (entry->callback.IsEmpty()) {
            _queue[i] = nullptr;
            ++counted;
            continue;
        }
        // A delay of 2 skips two walks and runs in the third; an entry added mid-walk spends its
        // first skip in that same walk.
        if (entry->delayInFrame > 0) {
            --entry->delayInFrame;
            continue;
        }
        if (ExecuteCallback(entry.get())) continue;
        // Already empty when the callback removed itself. A run-once callback that wants another
        // turn must do that before calling Add; otherwise Add finds this record, returns its id,
        // and the record is dropped here.
        if (!entry->callback.IsEmpty()) {
            Unmap(*entry);
            entry->callback = nullptr;
        }
        _queue[i] = nullptr;
        ++counted;
    }
    if (counted > 0) std::erase(_queue, nullptr);
    _dispatching = false;
}

int KUpdate::OnUpdate(Action callback, int priority, bool once, int delayInFrame) {
    return TheState().update.Add(std::move(callback), priority, once, delayInFrame);
}
int KUpdate::OnLateUpdate(Action callback, int priority, bool once, int delayInFrame) {
    return TheState().late.Add(std::move(callback), priority, once, delayInFrame);
}
int KUpdate::OnFixedUpdate(Action callback, int priority, bool once, int delayInFrame) {
    return TheState().fixed.Add(std::move(callback), priority, once, delayInFrame);
}
void KUpdate::RemoveUpdate(const Action& callback) { TheState().update.Remove(callback); }
void KUpdate::RemoveLateUpdate(const Action& callback) { TheState().late.Remove(callback); }
void KUpdate::RemoveFixedUpdate(const Action& callback) { TheState().fixed.Remove(callback); }

void KUpdate::UpdateFrame() { TheState().update.Dispatch(); }
void KUpdate::LateUpdateFrame() { TheState().late.Dispatch(); }
void KUpdate::FixedUpdateFrame() { TheState().fixed.Dispatch(); }

KUpdate::UpdateQueue& KUpdate::updateQueue() { return TheState().update; }
KUpdate::UpdateQueue& KUpdate::lateUpdateQueue() { return TheState().late; }
KUpdate::UpdateQueue& KUpdate::fixedUpdateQueue() { return TheState().fixed; }

}  // namespace nx::corelib

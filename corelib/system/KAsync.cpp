/*
 * Runs callbacks after a counted number of frame passes. DelayCall and SetInterval first try to
 * re-arm the record already filed under their key, while WaitUntil only creates new ones; new
 * records go through File into both the queue and the key map. KSystem's update notification
 * drives UpdateFrame, which takes the time snapshots and then calls ProcessQueue to count delays
 * down, clear dead records and run the due ones. Finishing or killing a record only marks it dead,
 * and a later pass empties its queue slot.
 */
#include "corelib/system/KAsync.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

#include "corelib/system/KSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace {

// The queue gives the running order and the map finds a record by key. A record can be in the
// queue but not in the map, after a Kill or once a newer record has taken its key.
struct KAsyncState {
    int frame = 0;
    float time = 0.f, realTime = 0.f, timeDelta = 0.f;
    int counter = 0;
    std::vector<std::shared_ptr<KAsync::Info>> queue;
    // Keys compare by equality only (callbacks by target and method), so a small list serves.
    std::vector<std::pair<KAsync::Key, std::shared_ptr<KAsync::Info>>> map;

    KAsyncState() {
        // Removing first keeps a state that is built again from subscribing UpdateFrame twice,
        // which would run two passes per frame.
        KSystem::onUpdate().Remove(&KAsync::UpdateFrame);
        KSystem::onUpdate().Add(&KAsync::UpdateFrame);
    }
};

engine::Static<KAsyncState> g_state;
KAsyncState& TheState() { return g_state.Get(); }

auto FindKey(KAsyncState& s, const KAsync::Key& key) {
    for (auto it = s.map.begin(); it != s.map.end(); ++it)
        if (it->first == key) return it;
    return s.map.end();
}

void RunGuarded(const KAsync::Action& callback) {
    // A copy: the callback may re-arm its own record, which replaces the stored one.
    const KAsync::Action run = callback;
    try {
        run();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Exception: ") + e.what());
    } catch (...) {
        engine::Log::Warning("Exception: unknown exception");
    }
}

}  // namespace

// Callback keys give only a fixed word for their kind, so two different callbacks look alike in an
// "Overwrite" warning.
std::string KAsync::Key::ToString() const {
    struct Visit {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(long long n) const { return std::to_string(n); }
        std::string operator()(const void* p) const {
            char text[32];
            std::snprintf(text, sizeof text, "%p", p);
            return text;
        }
        std::string operator()(const Action&) const { return "Action"; }
        std::string operator()(const Check&) const { return "Func<bool>"; }
    };
    return std::visit(Visit{}, _v);
}

void KAsync::Info::Callback() {
    // Cleared before the call, so a callback that re-arms its own record leaves it alive. Clearing
    // it afterwards would cancel that new request.
    alive = false;
    if (callback.IsAlive()) RunGuarded(callback);
}

void KAsync::Interval::Callback() {
    if (!callback.IsAlive()) {
        // Its target is gone: the interval would only spin; it ends here.
        alive = false;
        return;
    }
    Info::Callback();
    // Killed from inside its own callback (the key no longer names it): it stays dead.
    if (!IsFiled(*this)) return;
    // Info::Callback has marked the record dead, so it has to be revived here or the next pass
    // would clear it.
    alive = true;
    delay = interval;
}

void KAsync::Wait::Callback() {
    if (!checkFunc.IsAlive()) {
        alive = false;
        return;
    }
    bool done = false;
    try {
        const Check check = checkFunc;
        done = check();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Exception: ") + e.what());
        alive = false;
        return;
    }
    if (done) {
        Info::Callback();
    } else {
        // The record is still alive at this point, so a new delay is enough to have the check
        // tested again.
        delay = interval;
    }
}

// Compares addresses, because the key may by now name a different record.
bool KAsync::IsFiled(const Info& info) {
    KAsyncState& s = TheState();
    auto it = FindKey(s, info.id);
    return it != s.map.end() && it->second.get() == &info;
}

// Changes the record in place, so it keeps its queue slot and its turn in the running order. A
// record that has just run holds its key until the next pass, so a request from its own callback
// is re-armed here too.
KAsync::Info* KAsync::Rearm(const Key& id, Action callback, int delayInFrame, bool (*isKind)(Info*)) {
    KAsyncState& s = TheState();
    auto it = FindKey(s, id);
    if (it == s.map.end()) return nullptr;
    Info* record = it->second.get();
    // Tested before anything is written, so the throw leaves the pending record as it was.
    if (!isKind(record))
        throw std::logic_error("KAsync: the key " + id.ToString() + " holds a record of another kind");
    engine::Log::Warning("Overwrite: " + id.ToString());
    record->callback = std::move(callback);
    record->delay = delayInFrame;
    record->alive = true;
    return record;
}

void KAsync::File(std::shared_ptr<Info> info) {
    KAsyncState& s = TheState();
    info->instID = ++s.counter;
    s.queue.push_back(info);
    auto it = FindKey(s, info->id);
    if (it != s.map.end()) {
        // The older record stays in the queue and still runs if alive, but Kill can no longer
        // reach it through this key.
        it->second = std::move(info);
    } else {
        Key key = info->id;
        s.map.emplace_back(std::move(key), std::move(info));
    }
}

void KAsync::DelayCall(Action callback, int delayInFrame, Key customId, bool tryOverwrite) {
    if (callback.IsEmpty()) return;
    const bool custom = !customId.IsNone();
    Key key = custom ? std::move(customId) : Key(callback);
    // A custom id is re-armed whatever tryOverwrite says. For calls keyed by their callback,
    // passing false lets several pending calls of the same callback exist side by side.
    if ((custom || tryOverwrite) && TryOverwrite<Info>(key, callback, delayInFrame)) return;
    auto info = std::make_shared<Info>();
    info->id = std::move(key);
    info->callback = std::move(callback);
    info->delay = delayInFrame;
    File(std::move(info));
}

// With a delay of 0 and an interval of 2, the callback runs in passes 1, 4 and 7 after the
// request.
void KAsync::SetInterval(Action callback, int delayInFrame, int intervalInFrame, Key customId) {
    if (callback.IsEmpty()) return;
    Key key = customId.IsNone() ? Key(callback) : std::move(customId);
    if (TryOverwrite<Interval>(key, callback, delayInFrame)) return;
    auto info = std::make_shared<Interval>();
    info->id = std::move(key);
    info->callback = std::move(callback);
    info->delay = delayInFrame;
    info->interval = intervalInFrame;
    File(std::move(info));
}

void KAsync::WaitUntil(Check check, Action onComplete, int checkInterval, Key customId) {
    if (check.IsEmpty()) return;
    Key key = customId.IsNone() ? Key(check) : std::move(customId);
    KAsyncState& s = TheState();
    // A record of any kind under the key blocks the request, and the new check and callback are
    // dropped.
    if (FindKey(s, key) != s.map.end()) {
        engine::Log::Warning("WaitUntil can not be overwritten!");
        return;
    }
    auto info = std::make_shared<Wait>();
    info->id = std::move(key);
    info->callback = std::move(onComplete);
    info->checkFunc = std::move(check);
    info->interval = checkInterval;
    File(std::move(info));
}

void KAsync::Kill(const Key& id) {
    KAsyncState& s = TheState();
    auto it = FindKey(s, id);
    if (it == s.map.end()) return;
    // Taken out of the map before the erase, so the record can still be marked dead afterwards.
    std::shared_ptr<Info> record = std::move(it->second);
    s.map.erase(it);
    record->alive = false;
}

void KAsync::UpdateFrame() {
    KAsyncState& s = TheState();
    ++s.frame;
    // Read once before the queue runs, so callbacks in the same pass see the same times.
    s.time = engine::Time::time();
    s.realTime = engine::Time::realtimeSinceStartup();
    s.timeDelta = engine::Time::deltaTime();
    ProcessQueue();
}

void KAsync::ProcessQueue() {
    KAsyncState& s = TheState();
    // Due records are collected first and called after the scan, because a callback may append to
    // the queue and invalidate the slot reference. The shared pointers also keep each record alive
    // through its call.
    std::vector<std::shared_ptr<Info>> due;
    int counted = 0;
    for (std::size_t i = 0; i < s.queue.size(); ++i) {
        std::shared_ptr<Info>& slot = s.queue[i];
        if (!slot) {
            ++counted;
        } else if (slot->alive && slot->delay <= 0) {
            due.push_back(slot);
        } else if (slot->alive) {
            // A delay of 2 drops to 1 and then 0 in two passes, and the third finds the record
            // due.
            --slot->delay;
        } else {
            // Only while the key still names this record: it may have been given to a new one.
            auto it = FindKey(s, slot->id);
            if (it != s.map.end() && it->second == slot) s.map.erase(it);
            slot = nullptr;
            ++counted;
        }
    }
    // Compacts only when more than 8 slots are empty and they make up at least half: 10 empty of
    // 20 are erased, 8 of 12 stay.
    if (counted > 8 && static_cast<double>(s.queue.size()) * 0.5 <= counted) std::erase(s.queue, nullptr);
    // Records created by these callbacks are appended to the queue and wait for the next pass.
    // A record killed by a callback earlier in this pass was due all the same: it runs.
    for (std::size_t i = 0; i < due.size(); ++i) due[i]->Callback();
}

int KAsync::frame() { return TheState().frame; }
float KAsync::time() { return TheState().time; }
float KAsync::realTime() { return TheState().realTime; }
float KAsync::timeDelta() { return TheState().timeDelta; }
std::size_t KAsync::QueueLength() { return TheState().queue.size(); }

/*
 * Moves values from one number to another over time and reports them through callbacks. Get files
 * a record under a key in both the map and the queue, and UpdateFrame, subscribed to KSystem's
 * update notification, steps each record through its statuses from New to Die. Each frame first
 * sorts out waiting and dead records, then runs the rest from a snapshot. Kill and Complete take
 * the key out of the map at once, while the queue slot is emptied by a later frame's scan.
 */
#include "corelib/system/KTween.h"

#include <algorithm>
#include <exception>

#include "corelib/system/KSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace nx::corelib {

namespace {

struct KTweenState {
    std::vector<std::shared_ptr<KTween::Info>> execQueue;
    std::vector<std::shared_ptr<KTween::Info>> queue;
    std::vector<std::pair<KTween::Key, std::shared_ptr<KTween::Info>>> map;
    KTweenState() { KSystem::onUpdate().Add(&KTween::UpdateFrame); }
};

engine::Static<KTweenState> g_state;
KTweenState& TheState() { return g_state.Get(); }

auto Find(KTweenState& s, const KTween::Key& id) {
    return std::find_if(s.map.begin(), s.map.end(), [&](const auto& p) { return p.first == id; });
}

// False when the callback threw: it is logged and its tween killed.
template <class F>
bool Guard(KTween::Info& info, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning(e.what());
    } catch (...) {
        engine::Log::Warning("unknown exception in a tween callback");
    }
    KTween::Kill(info.id);
    // Set directly as well, because Kill finds nothing once Complete has taken the record out of
    // the map.
    info.status = KTween::Status::Die;
    return false;
}

void Complete(KTweenState& s, const std::shared_ptr<KTween::Info>& info) {
    auto it = Find(s, info->id);
    // Unfiled before onComplete runs, so that callback can start a new tween under the same key
    // and get a fresh record. The comparison leaves the entry alone if the key already names
    // another record.
    if (it != s.map.end() && it->second == info) s.map.erase(it);
    info->status = KTween::Status::Complete;
    if (info->onComplete) Guard(*info, [&] { info->onComplete(); });
    info->status = KTween::Status::Die;
}

void Report(KTween::Info& info, float value) {
    if (info.onUpdate) Guard(info, [&] { info.onUpdate(value); });
}

}  // namespace

KTween::Info* KTween::Get(const Key& id, bool autoNew) {
    KTweenState& s = TheState();
    if (auto it = Find(s, id); it != s.map.end()) return it->second.get();
    if (!autoNew) return nullptr;
    auto info = std::make_shared<Info>();
    info->id = id;
    s.map.emplace_back(id, info);
    s.queue.push_back(info);
    return info.get();
}

KTween::Info* KTween::Update(OnValue onUpdate, float duration, float from, float to) {
    // The key copies the callback, so it must be built before the next line moves it away. A
    // callback that already has a record gets that record back with new values.
    Info* info = Get(Key(onUpdate));
    info->onUpdate = std::move(onUpdate);
    info->duration = duration;
    info->from = from;
    info->to = to;
    return info;
}

void KTween::Kill(const Key& id) {
    KTweenState& s = TheState();
    auto it = Find(s, id);
    if (it == s.map.end()) return;
    // A record killed by an earlier callback in the same frame is skipped when its turn comes,
    // because the status is read again there.
    it->second->status = Status::Die;
    s.map.erase(it);
}

std::size_t KTween::QueueLength() { return TheState().queue.size(); }

void KTween::UpdateFrame() {
    KTweenState& s = TheState();
    if (s.queue.empty()) return;
    // A long frame counts as at most 0.05 s, so after a hitch of 0.2 s tweens move on by 0.05
    // instead of jumping.
    const float dt = std::min(engine::Time::deltaTime(), 0.05f);

    s.execQueue.clear();
    std::size_t empty = 0;
    for (std::size_t i = 0; i < s.queue.size(); ++i) {
        auto& slot = s.queue[i];
        if (!slot) {
            ++empty;
        } else if (slot->status == Status::New && slot->delay >= dt) {
            slot->delay -= dt;
        } else if (slot->status == Status::Die) {
            slot.reset();
            ++empty;
        } else {
            s.execQueue.push_back(slot);
        }
    }
    // Compacts once at least half the slots are empty, for example 2 of 4. With no empty slots the
    // test fails, as the queue is not empty here.
    if (static_cast<double>(s.queue.size()) * 0.5 <= static_cast<double>(empty))
        std::erase(s.queue, nullptr);

    // A snapshot: callbacks may start tweens, which wait for the next frame.
    const auto exec = s.execQueue;
    for (const auto& info : exec) {
        switch (info->status) {
            case Status::New:
                if (!info->ease) info->ease = &Ease::Linear;
                info->status = Status::Start;
                if (info->onStart) Guard(*info, [&] { info->onStart(); });
                // Fails when onStart threw or killed the tween, and then no value is reported.
                // Otherwise this frame reports the start value, and time begins to count in the
                // next one.
                if (info->status == Status::Start) {
                    info->status = Status::Update;
                    Report(*info, info->from);
                }
                break;
            case Status::Start:
                info->status = Status::Update;
                Report(*info, info->from);
                break;
            case Status::Update: {
                info->tweenTime += dt;
                // A duration of 0 goes straight to the end without dividing by zero. With a
                // duration of 0.5, a tweenTime of 0.2 gives 0.4, and 0.52 is clamped to 1.
                const float progress = info->duration == 0.f ? 1.f : std::clamp(info->tweenTime / info->duration, 0.f, 1.f);
                float value = info->to;
                if (!Guard(*info, [&] { value = info->ease(info->from, info->to, progress); })) break;
                Report(*info, value);
                if (info->status == Status::Die) break;  // killed from its own callback
                // Tested after the report, so the final value reaches onUpdate before onComplete
                // runs. A callback that sets the status to Complete ends the tween early.
                if (info->tweenTime >= info->duration || info->status == Status::Complete) Complete(s, info);
                break;
            }
            case Status::Complete:
                Complete(s, info);
                break;
            case Status::Die:
                break;
        }
    }
}

}  // namespace nx::corelib

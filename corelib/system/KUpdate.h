#pragma once
// Three ordered callback queues driven by KSystem: every frame, after all frame updates, and
// every physics step. Each entry has a priority (lower runs first, ties by registration order),
// a run-once flag and a number of dispatches to skip before its first run.
//
// A callback is held at most once per queue: a second Add returns the first id and keeps the
// first settings. Callbacks may add and remove entries of the queue that is running them: a
// removal takes effect at once (the removed entry does not run again), an entry added during a
// dispatch is reached in that same walk, after the others. A callback that throws is logged and
// dropped. A callback whose target has been destroyed is dropped without running.
// The service starts on first use and subscribes itself to KSystem's notifications.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace nx::corelib {

class KUpdate {
public:
    using Action = engine::Delegate<void()>;

    struct UpdateInfo {
        std::string description;  // inspection label: the callback's target; read by nothing
        int id = 0;
        int delayInFrame = 0;  // dispatches still to skip; counts down
        bool once = false;
        int priority = 0;
        Action callback;  // empty once removed: the entry is dead
    };

    class UpdateQueue {
    public:
        // The entry's id, the existing entry's id when the callback is already queued, -1 without
        // a callback.
        int Add(Action callback, int priority, bool once, int delayInFrame);
        // True when a live entry was removed.
        bool Remove(const Action& callback);
        bool Remove(int updateId);
        void Dispatch();

        // Present entries first, then priority ascending, then id ascending.
        static int QueueSorter(const std::shared_ptr<UpdateInfo>& item1, const std::shared_ptr<UpdateInfo>& item2);
        // True when the entry stays queued.
        static bool ExecuteCallback(UpdateInfo* info);

        // The run order as it stands (dead entries and empty slots included), for inspection.
        const std::vector<std::shared_ptr<UpdateInfo>>& queue() const { return _queue; }

    private:
        std::shared_ptr<UpdateInfo>* FindLive(const Action& callback);
        void Unmap(const UpdateInfo& info);

        bool _dirty = false;
        std::vector<std::shared_ptr<UpdateInfo>> _queue;
        // The live entries; callbacks compare by target and method, so a small list serves.
        std::vector<std::shared_ptr<UpdateInfo>> _map;
        bool _dispatching = false;
    };

    static int OnUpdate(Action callback, int priority = 0, bool once = false, int delayInFrame = 0);
    static int OnLateUpdate(Action callback, int priority = 0, bool once = false, int delayInFrame = 0);
    static int OnFixedUpdate(Action callback, int priority = 0, bool once = false, int delayInFrame = 0);
    static void RemoveUpdate(const Action& callback);
    static void RemoveLateUpdate(const Action& callback);
    static void RemoveFixedUpdate(const Action& callback);

    // What KUpdate subscribes to KSystem's three notifications.
    static void UpdateFrame();
    static void LateUpdateFrame();
    static void FixedUpdateFrame();

    static UpdateQueue& updateQueue();
    static UpdateQueue& lateUpdateQueue();
    static UpdateQueue& fixedUpdateQueue();

    KUpdate() = delete;
};

}  // namespace nx::corelib

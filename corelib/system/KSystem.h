#pragma once
// The framework's one scene component: turns the engine's frame, late-frame and physics-step
// callbacks into three static notifications for static code, and hosts that code's routines.
//
// Place one in the first scene. Without it nothing subscribed to the notifications ever runs
// (update queues, delayed calls, the event bus's deferred dispatches) and StartRoutine only warns.
// A second instance that wakes while one is serving destroys itself.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

class KSystem : public engine::Behaviour {
    ENGINE_TYPE(KSystem, engine::Behaviour, "KSystem")
public:
    using Action = engine::Delegate<void()>;

    // Ordered multicast of parameterless callbacks. Subscribers run in subscription order over a
    // snapshot; a subscriber that throws is logged as a warning and the rest still run; dead
    // subscribers (destroyed targets) are skipped and pruned.
    class Notification {
    public:
        void Add(Action a);
        // Removes the most recently added equal subscriber; false when none is held.
        bool Remove(const Action& a);
        bool Empty() const { return _subscribers.empty(); }
        std::size_t Count() const { return _subscribers.size(); }
        void Invoke();

    private:
        std::vector<Action> _subscribers;
    };

    static Notification& onUpdate();
    static Notification& onLateUpdate();
    static Notification& onFixedUpdate();
    // The instance that serves; none until the first instance wakes (and again once it is gone).
    static KSystem* api();

    // Starts a routine hosted on api. With no api: a warning and an empty handle.
    static engine::RoutineHandle StartRoutine(engine::Routine routine, std::string name = {});
    static void StopRoutine(const engine::RoutineHandle& handle);
    static void StopRoutine(const std::string& name);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
};

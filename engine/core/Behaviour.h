#pragma once
// Base of every scripted component.
//
// Order of the steps, written once in World:
// - Awake runs once, when the object is first active in a live scene (at once for an
//   Instantiate of an active template or an AddComponent on an active object), immediately
//   followed by OnEnable when the behaviour is enabled.
// - Start runs once, before the first Update, FixedUpdate or LateUpdate of the behaviour.
// - Deactivating the object sends OnDisable and stops its routines; disabling the behaviour
//   sends OnDisable and leaves its routines running.
// - Destroy takes effect at the end of the frame: OnDisable (if it was enabled and active),
//   then OnDestroy (if it ever woke).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
    ENGINE_TYPE(Behaviour, Component, "engine.Behaviour")
public:
    static void Reflect(TypeBuilder<Behaviour>& t) { t.Method("SetEnabled", &Behaviour::SetEnabled); }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool on);
    // Enabled, awake, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return _running; }

    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults of these three take the behaviour out of their pass on first call, so a
    // behaviour that does not override them costs nothing per frame.
    virtual void FixedUpdate() { _skip |= kSkipFixed; }
    virtual void Update() { _skip |= kSkipUpdate; }
    virtual void LateUpdate() { _skip |= kSkipLate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class World;
    static constexpr unsigned kSkipFixed = 1, kSkipUpdate = 2, kSkipLate = 4;

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _running = false;  // OnEnable sent and not yet matched by OnDisable
    bool _startQueued = false;
    bool _inLists = false;
    bool _dead = false;  // destroyed; memory kept until the lists drop it
    unsigned _skip = 0;
    int _order = 0;  // execution-order priority of its type
};

}  // namespace engine

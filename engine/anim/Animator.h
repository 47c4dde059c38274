#pragma once
// Runs an AnimatorController on a scene object: parameters, one state machine per layer, and the
// events of the states it plays.
//
// Time: every enabled animator on an active object advances once per frame in Phase::Animate
// (after Update and the frame's routines) by the scaled delta time × speed × the state's speed;
// a transition's duration counts scaled time × speed. During a transition both states advance
// and both fire their events. A layer whose weight is 0 advances but fires no events.
// Events fire in the frame their time is reached, once per loop of a looping state (several
// times in one long frame), and an event at time 0 fires when the state starts from its start.
// Play and CrossFade take effect at once. Deactivating the object or disabling the animator
// resets it: on the next enable every layer is back in its default state and every parameter
// at its default.
//
// The methods that the controller's events name are checked once, at the animator's first
// frame with that controller: an event whose method no behaviour of the object declares is
// logged with the object, the controller, the state and the event, and does nothing when it is
// reached. Setting or reading a parameter the controller lacks logs one warning per name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  // hash of "Layer.State"
    float normalizedTime = 0.f;  // loops count in the whole part
    float length = 0.f;
    float speed = 1.f;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

class Animator : public Behaviour {
    ENGINE_TYPE(Animator, Behaviour, "engine.Animator")
public:
    static void Reflect(TypeBuilder<Animator>& t);

    // A stable 32-bit hash of a name, the same in every run.
    static int StringToHash(std::string_view name);

    AnimatorController* runtimeAnimatorController() const { return _controller.Get(); }
    void SetController(AnimatorController* controller);

    // ---- Parameters ----
    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v, name); }
    void SetFloat(int hash, float v) { SetFloat(hash, v, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int hash) const { return GetFloat(hash, {}); }
    void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v, name); }
    void SetInteger(int hash, int v) { SetInteger(hash, v, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int hash) const { return GetInteger(hash, {}); }
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v, name); }
    void SetBool(int hash, bool v) { SetBool(hash, v, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int hash) const { return GetBool(hash, {}); }
    // A trigger stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), true, name); }
    void SetTrigger(int hash) { SetTriggerValue(hash, true, {}); }
    void ResetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), false, name); }
    void ResetTrigger(int hash) { SetTriggerValue(hash, false, {}); }
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    // ---- States ----
    // layer -1: the first layer that has the state. normalizedTime < 0: from the start, unless
    // the state already plays on that layer (then it goes on). An unknown state logs a warning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = -1.f);
    void Play(int stateHash, int layer = -1, float normalizedTime = -1.f);
    // A transition of normalizedDuration × the current state's length; 0 switches at once.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedOffset = 0.f);
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0.f);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float normalizedOffset = 0.f);
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedOffset = 0.f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of the running transition; all zero outside transitions.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // ---- Layers, speed, root motion ----
    int layerCount() const { return static_cast<int>(_layers.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    float speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }
    // A switch only: clips carry no motion here.
    bool applyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool on) { _applyRootMotion = on; }

    // Advances by dt seconds (the frame step calls this with the scaled delta).
    void Advance(float dt);

protected:
    void OnActiveChanged(bool on) override;

private:
    struct Value {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        int current = -1;
        double time = 0;  // seconds into the current state (state-speed scaled)
        bool fromStart = true;
        int next = -1;
        double nextTime = 0;
        bool nextFromStart = true;
        double elapsed = 0, duration = 0;  // of the running transition
        float weight = 1.f;
    };

    void Rebind();
    void CheckEvents();
    int ParamIndex(int hash, std::string_view name, AnimatorControllerParameterType type) const;
    void SetFloat(int hash, float v, std::string_view name);
    float GetFloat(int hash, std::string_view name) const;
    void SetInteger(int hash, int v, std::string_view name);
    int GetInteger(int hash, std::string_view name) const;
    void SetBool(int hash, bool v, std::string_view name);
    bool GetBool(int hash, std::string_view name) const;
    void SetTriggerValue(int hash, bool v, std::string_view name);
    bool ResolveLayer(int hash, int& layer, int& state, const char* what);
    void StartTransition(int layer, int to, double duration, float offset);
    bool Passes(const AnimatorTransition& t) const;
    void Consume(const AnimatorTransition& t);
    void Evaluate(int layer, double prevNormalized, double nowNormalized);
    void CollectEvents(const AnimatorState& s, double from, double to, bool fromStart,
                       std::vector<const AnimationEvent*>& out) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;

    Ref<AnimatorController> _controller;
    float _speed = 1.f;
    bool _applyRootMotion = false;
    std::vector<Layer> _layers;
    std::vector<Value> _values;
    bool _bound = false;
    bool _checked = false;
    bool _needsRebind = false;
    mutable std::vector<std::string> _warned;
    friend class AnimatorSystem;
    std::size_t _tickIndex = static_cast<std::size_t>(-1);  // place in the system's list
};

}  // namespace engine

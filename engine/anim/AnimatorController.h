#pragma once
// The state machine an Animator runs: parameters, layers and their states with transitions.
// A data asset in content:
//
//   {"type": "engine.AnimatorController", "fields": {
//     "parameters": [{"name": "moving", "type": "Float"}, {"name": "getOnBed", "type": "Trigger"}],
//     "layers": [{"name": "Base", "defaultState": "Idle",
//       "states": [{"name": "Idle", "length": 1, "loop": true,
//                   "transitions": [{"to": "GetOnBed", "conditions": [{"parameter": "getOnBed", "mode": "If"}]}]},
//                  {"name": "GetOnBed", "length": 2.5, "events": [{"time": 2.5, "functionName": "FinishGetOnBed"}]}],
//       "anyStateTransitions": []}]}}
//
// Loading checks every name: a transition to a missing state, a condition on a missing
// parameter, a transition with neither conditions nor exit time are logged (file, layer, state)
// and dropped; a missing default state falls back to the layer's first state.
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Asset.h"
#include "engine/core/EnumName.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;  // set at load

    static void Reflect(TypeBuilder<AnimatorControllerParameter>& t) {
        t.Field("name", &AnimatorControllerParameter::name)
            .Field("type", &AnimatorControllerParameter::type)
            .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
            .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
            .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
    }
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;  // Greater, Less, Equals, NotEqual (ints compare with it truncated)
    int parameterIndex = -1;  // set at load

    static void Reflect(TypeBuilder<AnimatorCondition>& t) {
        t.Field("parameter", &AnimatorCondition::parameter)
            .Field("mode", &AnimatorCondition::mode)
            .Field("threshold", &AnimatorCondition::threshold);
    }
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.f;       // [Units: normalized time of the source state] below 1: every loop
    float duration = 0.f;       // [Limit: >= 0] seconds when fixedDuration, else source lengths
    bool fixedDuration = true;
    float offset = 0.f;         // [Limit: 0..1] normalized start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions only
    int toIndex = -1;           // set at load

    static void Reflect(TypeBuilder<AnimatorTransition>& t) {
        t.Field("to", &AnimatorTransition::to)
            .Field("conditions", &AnimatorTransition::conditions)
            .Field("hasExitTime", &AnimatorTransition::hasExitTime)
            .Field("exitTime", &AnimatorTransition::exitTime)
            .Field("duration", &AnimatorTransition::duration)
            .Field("fixedDuration", &AnimatorTransition::fixedDuration)
            .Field("offset", &AnimatorTransition::offset)
            .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    }
};

struct AnimatorState {
    std::string name;
    float length = 1.f;  // [Limit: > 0] [Units: s] the clip's length
    float speed = 1.f;   // [Limit: >= 0]
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;  // checked in order
    int nameHash = 0, fullPathHash = 0;            // set at load

    static void Reflect(TypeBuilder<AnimatorState>& t) {
        t.Field("name", &AnimatorState::name)
            .Field("length", &AnimatorState::length)
            .Field("speed", &AnimatorState::speed)
            .Field("loop", &AnimatorState::loop)
            .Field("events", &AnimatorState::events)
            .Field("transitions", &AnimatorState::transitions);
    }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.f;  // [Limit: 0..1]
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // checked before the state's own
    int defaultStateIndex = 0;                            // set at load

    static void Reflect(TypeBuilder<AnimatorControllerLayer>& t) {
        t.Field("name", &AnimatorControllerLayer::name)
            .Field("defaultWeight", &AnimatorControllerLayer::defaultWeight)
            .Field("defaultState", &AnimatorControllerLayer::defaultState)
            .Field("states", &AnimatorControllerLayer::states)
            .Field("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions);
    }
};

class AnimatorController : public Asset {
    ENGINE_TYPE(AnimatorController, Asset, "engine.AnimatorController")
public:
    static void Reflect(TypeBuilder<AnimatorController>& t) {
        t.Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers);
    }

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Resolves names to indices and hashes; logs and drops what does not resolve. Runs after a
    // load; call it after building a controller in code.
    void OnLoaded() override;
    bool resolved() const { return _resolved; }

    int FindParameter(int nameHash) const;
    // By short name hash or "Layer.State" hash; -1 when absent.
    int FindState(int layer, int hash) const;

private:
    void ResolveTransitions(std::vector<AnimatorTransition>& list, const AnimatorControllerLayer& layer,
                            const std::string& where);
    bool _resolved = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorControllerParameterType, {engine::AnimatorControllerParameterType::Float, "Float"},
                  {engine::AnimatorControllerParameterType::Int, "Int"},
                  {engine::AnimatorControllerParameterType::Bool, "Bool"},
                  {engine::AnimatorControllerParameterType::Trigger, "Trigger"})
ENGINE_ENUM_NAMES(engine::AnimatorConditionMode, {engine::AnimatorConditionMode::If, "If"},
                  {engine::AnimatorConditionMode::IfNot, "IfNot"}, {engine::AnimatorConditionMode::Greater, "Greater"},
                  {engine::AnimatorConditionMode::Less, "Less"}, {engine::AnimatorConditionMode::Equals, "Equals"},
                  {engine::AnimatorConditionMode::NotEqual, "NotEqual"})

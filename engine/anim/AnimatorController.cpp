/*
 * Turns the names in a loaded controller into hashes and indices, so that later lookups compare
 * integers. OnLoaded hashes the parameters first, then goes layer by layer: state hashes, default
 * state, transitions. That order matters, because FindParameter and FindState compare only hashes
 * stored earlier. ResolveTransitions filters each transition list with these two lookups; a bad
 * entry is logged and the load goes on.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::string Label(const AnimatorController& c) {
    return c.resourcePath().empty() ? "controller '" + c.name() + "'" : "'" + c.resourcePath() + "'";
}
}  // namespace

void AnimatorController::OnLoaded() {
    for (auto& p : parameters) p.nameHash = Animator::StringToHash(p.name);
    for (std::size_t li = 0; li < layers.size(); ++li) {
        auto& layer = layers[li];
        // The name is filled in before the states are hashed, since it is part of their full path:
        // state Idle in an unnamed layer 2 hashes as "Layer 2.Idle".
        if (layer.name.empty()) layer.name = li == 0 ? "Base Layer" : "Layer " + std::to_string(li);
        for (auto& s : layer.states) {
            s.nameHash = Animator::StringToHash(s.name);
            s.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
            // Written as a negated test so that a NaN length is replaced too.
            if (!(s.length > 0)) {
                Log::Error(Label(*this) + ": layer '" + layer.name + "': state '" + s.name + "': length must be above 0; 1 is used");
                s.length = 1.f;
            }
        }
        layer.defaultStateIndex = 0;
        if (!layer.defaultState.empty()) {
            int found = FindState(static_cast<int>(li), Animator::StringToHash(layer.defaultState));
            if (found < 0)
                Log::Error(Label(*this) + ": layer '" + layer.name + "': default state '" + layer.defaultState +
                           "' does not exist; the first state is used");
            else layer.defaultStateIndex = found;
        }
        for (auto& s : layer.states) ResolveTransitions(s.transitions, layer, "state '" + s.name + "'");
        ResolveTransitions(layer.anyStateTransitions, layer, "any state");
    }
    _resolved = true;
}

void AnimatorController::ResolveTransitions(std::vector<AnimatorTransition>& list, const AnimatorControllerLayer& layer,
                                            const std::string& where) {
    // The index comes from the element's address, so layer must be a reference into layers, not a
    // copy.
    const int li = static_cast<int>(&layer - layers.data());
    std::vector<AnimatorTransition> kept;
    for (auto& t : list) {
        const std::string at = Label(*this) + ": layer '" + layer.name + "': " + where + ": transition to '" + t.to + "'";
        t.toIndex = FindState(li, Animator::StringToHash(t.to));
        bool ok = t.toIndex >= 0;
        if (!ok) Log::Error(at + ": no such state; the transition is dropped");
        // The loop goes on after a failure, so one load reports every missing parameter of the
        // transition.
        for (auto& c : t.conditions) {
            c.parameterIndex = FindParameter(Animator::StringToHash(c.parameter));
            if (c.parameterIndex < 0) {
                Log::Error(at + ": condition on the missing parameter '" + c.parameter + "'; the transition is dropped");
                ok = false;
            }
        }
        // Testing ok first keeps a transition that is already dropped from being logged a second
        // time.
        if (ok && t.conditions.empty() && !t.hasExitTime) {
            Log::Error(at + ": has neither conditions nor an exit time; the transition is dropped");
            ok = false;
        }
        if (ok) kept.push_back(t);
    }
    list = std::move(kept);
}

int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

// With duplicate names the first state wins; a layer out of range gives -1, like an unknown state.
int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

}  // namespace engine

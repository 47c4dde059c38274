/*
 * Runs a controller's state machine, keeping a clock per layer for the current state and, during a
 * transition, for the next one. Rebind copies the parameter defaults and builds the layers, and
 * the setters then change the copies. Each Advance moves the clocks, collects passed events, and
 * either finishes a running transition or looks for a new one through Evaluate. Play and CrossFade
 * change the same layer slots from outside. The collected events are dispatched once all layers
 * have been stepped.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Lets parameters() return a reference even when there is no controller.
const std::vector<AnimatorControllerParameter> kNoParameters;
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Matches either the state's short name or its full path, so callers may pass whichever they
    // have.
    const int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    // Reading bytes as unsigned char keeps the hash of non-ASCII names the same whether the
    // platform's char is signed or not. The unsigned multiplication wraps by design.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::_controller)
        .Field("speed", &Animator::_speed)
        .Field("applyRootMotion", &Animator::_applyRootMotion);
}

void Animator::OnActiveChanged(bool on) {
    if (on) {
        // Deactivation only marks the animator, and the reset happens here, so each reactivation
        // starts again from the default states and parameter values.
        if (_needsRebind || !_bound) Rebind();
        AnimatorSystem::Add(*this);
    } else {
        AnimatorSystem::Remove(*this);
        _needsRebind = true;
    }
}

void Animator::SetController(AnimatorController* controller) {
    _controller.Reset(controller);
    _bound = false;
    // Rebinding at once, even while inactive, lets callers set parameters straight away. Rebind
    // clears the pending mark, so the next activation keeps those values.
    Rebind();
}

void Animator::Rebind() {
    _needsRebind = false;
    _checked = false;
    _layers.clear();
    _values.clear();
    // Set even without a controller, so activation does not count an empty animator as unbound.
    _bound = true;
    AnimatorController* c = _controller.Get();
    if (!c) return;
    // The frame code finds states and parameters by indices stored in the controller, so an
    // unresolved controller goes through OnLoaded before anything is copied from it.
    if (!c->resolved()) c->OnLoaded();
    // _values runs parallel to the controller's parameters: index i means the same parameter in
    // both.
    for (auto& p : c->parameters) {
        Value v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        _values.push_back(v);
    }
    for (auto& l : c->layers) {
        Layer layer;
        layer.weight = l.defaultWeight;
        // A layer without states gets -1, which Advance skips.
        layer.current = l.states.empty() ? -1 : l.defaultStateIndex;
        _layers.push_back(layer);
    }
    // The base layer has full weight whatever default the controller gives it.
    if (!_layers.empty()) _layers[0].weight = 1.f;
}

void Animator::CheckEvents() {
    // Rebind clears this flag, so the check runs once per binding rather than every frame.
    _checked = true;
    AnimatorController* c = _controller.Get();
    if (!c) return;
    for (auto& l : c->layers)
        for (auto& s : l.states)
            for (auto& e : s.events)
                if (!AnimationEvent::HasReceiver(object(), e.functionName))
                    Log::Error("Animator on '" + transform().Path() + "': controller '" +
                               (c->resourcePath().empty() ? c->name() : c->resourcePath()) + "': layer '" + l.name +
                               "': state '" + s.name + "': the event '" + e.functionName + "' at " +
                               std::to_string(e.time) + " s names a method that no behaviour of the object has");
}

// ---- Parameters ------------------------------------------------------------------------------

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    AnimatorController* c = _controller.Get();
    return c ? c->parameters : kNoParameters;
}

int Animator::ParamIndex(int hash, std::string_view name, AnimatorControllerParameterType type) const {
    AnimatorController* c = _controller.Get();
    // Returns an index only if the parameter exists, has the requested type and has a value slot.
    // On -1 the setters do nothing and the getters return 0 or false.
    const int i = c ? c->FindParameter(hash) : -1;
    const bool typeOk = i >= 0 && c->parameters[static_cast<std::size_t>(i)].type == type;
    if (i >= 0 && typeOk && static_cast<std::size_t>(i) < _values.size()) return i;
    const std::string label = name.empty() ? "hash " + std::to_string(hash) : "'" + std::string(name) + "'";
    // Each label is logged once, so a wrong name used every frame does not flood the log. The
    // label is the name if given, otherwise the hash.
    if (std::find(_warned.begin(), _warned.end(), label) == _warned.end()) {
        _warned.push_back(label);
        Log::Warning("Animator on '" + object().name() + "': parameter " + label +
                     (i >= 0 ? " is not a " + EnumName(type) : std::string(" does not exist")));
    }
    return -1;
}

void Animator::SetFloat(int hash, float v, std::string_view name) {
    if (int i = ParamIndex(hash, name, AnimatorControllerParameterType::Float); i >= 0) _values[static_cast<std::size_t>(i)].f = v;
}
float Animator::GetFloat(int hash, std::string_view name) const {
    int i = ParamIndex(hash, name, AnimatorControllerParameterType::Float);
    return i >= 0 ? _values[static_cast<std::size_t>(i)].f : 0.f;
}
void Animator::SetInteger(int hash, int v, std::string_view name) {
    if (int i = ParamIndex(hash, name, AnimatorControllerParameterType::Int); i >= 0) _values[static_cast<std::size_t>(i)].i = v;
}
int Animator::GetInteger(int hash, std::string_view name) const {
    int i = ParamIndex(hash, name, AnimatorControllerParameterType::Int);
    return i >= 0 ? _values[static_cast<std::size_t>(i)].i : 0;
}
void Animator::SetBool(int hash, bool v, std::string_view name) {
    if (int i = ParamIndex(hash, name, AnimatorControllerParameterType::Bool); i >= 0) _values[static_cast<std::size_t>(i)].b = v;
}
bool Animator::GetBool(int hash, std::string_view name) const {
    int i = ParamIndex(hash, name, AnimatorControllerParameterType::Bool);
    return i >= 0 && _values[static_cast<std::size_t>(i)].b;
}
void Animator::SetTriggerValue(int hash, bool v, std::string_view name) {
    // A trigger shares the bool slot and stays set until a transition consumes it or a caller
    // clears it.
    if (int i = ParamIndex(hash, name, AnimatorControllerParameterType::Trigger); i >= 0) _values[static_cast<std::size_t>(i)].b = v;
}

// ---- States ------------------------------------------------------------------------------------

bool Animator::ResolveLayer(int hash, int& layer, int& state, const char* what) {
    AnimatorController* c = _controller.Get();
    // A negative layer means searching all layers in order. The layer found is written back
    // through the reference, so callers can index _layers with it after a true result.
    if (c && layer < 0) {
        for (int l = 0; l < static_cast<int>(c->layers.size()); ++l)
            if ((state = c->FindState(l, hash)) >= 0) {
                layer = l;
                return true;
            }
    } else if (c && layer < static_cast<int>(_layers.size())) {
        if ((state = c->FindState(layer, hash)) >= 0) return true;
    }
    Log::Warning(std::string("Animator on '") + object().name() + "': " + what + ": no state with hash " +
                 std::to_string(hash) + (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
    return false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    AnimatorController* c = _controller.Get();
    int s = -1;
    const int h = StringToHash(state);
    int l = layer;
    bool found = false;
    if (c) {
        // Repeats the layer search of ResolveLayer so that the warning can show the state's name
        // instead of its hash.
        for (int i = (layer < 0 ? 0 : layer); i < static_cast<int>(_layers.size()) && !found; ++i) {
            if ((s = c->FindState(i, h)) >= 0) {
                l = i;
                found = true;
            }
            if (layer >= 0) break;
        }
    }
    if (!found) {
        Log::Warning("Animator on '" + object().name() + "': Play: no state '" + std::string(state) + "'" +
                     (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
        return;
    }
    // Handing over the full path hash with the layer found points the other overload at the state
    // chosen here, not just at its short name.
    Play(c->layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(s)].fullPathHash, l, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int state = -1;
    if (!ResolveLayer(stateHash, layer, state, "Play")) return;
    Layer& L = _layers[static_cast<std::size_t>(layer)];
    // A negative time means no particular start was asked for, so a state already playing outside
    // a transition carries on. Any other call restarts: 0 or a negative value from the beginning,
    // 0.5 in a 2 s state from 1 s.
    if (normalizedTime < 0 && L.current == state && L.next < 0) return;
    const auto& st = _controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    // Play cuts directly to the state and drops any running transition.
    L.next = -1;
    L.current = state;
    L.time = std::max(0.f, normalizedTime) * st.length;
    // Only a start at exactly 0 includes its own start time, so that events at 0 fire on the first
    // step.
    L.fromStart = L.time == 0;
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float offset) {
    CrossFade(StringToHash(state), normalizedDuration, layer, offset);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float offset) {
    int state = -1;
    if (!ResolveLayer(stateHash, layer, state, "CrossFade")) return;
    const Layer& L = _layers[static_cast<std::size_t>(layer)];
    const auto& states = _controller->layers[static_cast<std::size_t>(layer)].states;
    // The duration is a fraction of the current state's length: 0.25 of a 2 s state fades for 0.5
    // s. Without a current state the length is 0, which makes StartTransition switch at once.
    const double len = L.current >= 0 ? states[static_cast<std::size_t>(L.current)].length : 0.0;
    StartTransition(layer, state, std::max(0.f, normalizedDuration) * len, offset);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float offset) {
    CrossFadeInFixedTime(StringToHash(state), seconds, layer, offset);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float offset) {
    int state = -1;
    if (!ResolveLayer(stateHash, layer, state, "CrossFadeInFixedTime")) return;
    StartTransition(layer, state, std::max(0.f, seconds), offset);
}

void Animator::StartTransition(int layer, int to, double duration, float offset) {
    Layer& L = _layers[static_cast<std::size_t>(layer)];
    const auto& st = _controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(to)];
    // The offset is a fraction of the target state's length, limited to 0..1.
    const double start = std::clamp(offset, 0.f, 1.f) * st.length;
    // With no time to fade, or nothing to fade from, the target becomes current immediately and
    // next stays empty.
    if (duration <= 0 || L.current < 0) {
        L.current = to;
        L.time = start;
        L.fromStart = start == 0;
        L.next = -1;
        return;
    }
    // The current state keeps its clock and goes on firing events during the fade. A transition
    // already running is replaced, and its target never becomes current.
    L.next = to;
    L.nextTime = start;
    L.nextFromStart = start == 0;
    L.elapsed = 0;
    L.duration = duration;
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
    AnimatorStateInfo info;
    AnimatorController* c = _controller.Get();
    if (!c || layer < 0 || layer >= static_cast<int>(_layers.size()) || state < 0) return info;
    const auto& s = c->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    // The value is not wrapped: 3 s into a looping 2 s state gives 1.5, one full cycle plus half
    // of the second.
    info.normalizedTime = static_cast<float>(time / s.length);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    const Layer& L = _layers[static_cast<std::size_t>(layer)];
    // During a transition this still reports the state being left; the target shows up here only
    // once the fade is over.
    return Info(layer, L.current, L.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    const Layer& L = _layers[static_cast<std::size_t>(layer)];
    return L.next >= 0 ? Info(layer, L.next, L.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(_layers.size()) && _layers[static_cast<std::size_t>(layer)].next >= 0;
}

std::string Animator::GetLayerName(int layer) const {
    AnimatorController* c = _controller.Get();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return {};
    return c->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    AnimatorController* c = _controller.Get();
    if (!c) return -1;
    for (std::size_t i = 0; i < c->layers.size(); ++i)
        if (c->layers[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return 0.f;
    return _layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) {
        Log::Warning("Animator on '" + object().name() + "': no layer " + std::to_string(layer));
        return;
    }
    if (layer == 0) {
        // The base layer always weighs 1; a lower weight would silence its events.
        if (weight != 1.f)
            Log::Warning("Animator on '" + object().name() + "': the base layer's weight stays 1 (asked for " +
                         Format::Float(weight) + ")");
        return;
    }
    // std::clamp would let NaN through because its comparisons are all false, so NaN becomes 0
    // first.
    if (std::isnan(weight)) weight = 0.f;
    _layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.f, 1.f);
}

// ---- The frame ---------------------------------------------------------------------------------

bool Animator::Passes(const AnimatorTransition& t) const {
    const auto& params = _controller->parameters;
    // All conditions must hold, so a transition without conditions passes.
    for (const auto& c : t.conditions) {
        const auto& p = params[static_cast<std::size_t>(c.parameterIndex)];
        const Value& v = _values[static_cast<std::size_t>(c.parameterIndex)];
        const float x = p.type == AnimatorControllerParameterType::Float ? v.f
                        : p.type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i)
                                                                          : (v.b ? 1.f : 0.f);
        // Integer parameters compare against a whole threshold: 2.7 becomes 2, so Equals matches
        // the value 2.
        const float th = p.type == AnimatorControllerParameterType::Int ? std::trunc(c.threshold) : c.threshold;
        bool ok = false;
        switch (c.mode) {
            // If and IfNot read the bool slot, which serves both bools and triggers.
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = x > th; break;
            case AnimatorConditionMode::Less: ok = x < th; break;
            case AnimatorConditionMode::Equals: ok = x == th; break;
            case AnimatorConditionMode::NotEqual: ok = x != th; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Consume(const AnimatorTransition& t) {
    // Only triggers named in the fired transition's own conditions are reset; other triggers stay
    // set for later transitions.
    for (const auto& c : t.conditions)
        if (_controller->parameters[static_cast<std::size_t>(c.parameterIndex)].type == AnimatorControllerParameterType::Trigger)
            _values[static_cast<std::size_t>(c.parameterIndex)].b = false;
}

void Animator::Evaluate(int layer, double prevN, double nowN) {
    // Times here are in lengths of the current state. Any-state transitions are tried before the
    // state's own, each in list order, and the first match ends the search, so a layer starts at
    // most one transition per step.
    Layer& L = _layers[static_cast<std::size_t>(layer)];
    const auto& cl = _controller->layers[static_cast<std::size_t>(layer)];
    const auto& cur = cl.states[static_cast<std::size_t>(L.current)];
    auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        // In a looping state an exit time below 1 comes round in every cycle: 0.75 is reached by a
        // step from 1.7 to 1.8, which passes 1.75. From 1 upwards it counts total cycles instead
        // and stays reached once passed.
        if (cur.loop && t.exitTime < 1.f) return AnimationEvent::Crossings(t.exitTime, prevN, nowN, 1.0, true, false) > 0;
        return nowN >= t.exitTime;
    };
    auto fire = [&](const AnimatorTransition& t) {
        Consume(t);
        // Unless fixedDuration is set, the duration is a fraction of the state being left: 0.25 of
        // a 2 s state is 0.5 s.
        StartTransition(layer, t.toIndex, t.fixedDuration ? t.duration : t.duration * cur.length, t.offset);
    };
    for (const auto& t : cl.anyStateTransitions)
        if ((t.canTransitionToSelf || t.toIndex != L.current) && Passes(t) && exitReached(t)) return fire(t);
    for (const auto& t : cur.transitions)
        if (exitReached(t) && Passes(t)) return fire(t);
}

void Animator::CollectEvents(const AnimatorState& s, double from, double to, bool fromStart,
                             std::vector<const AnimationEvent*>& out) const {
    for (const auto& e : s.events) {
        const int n = AnimationEvent::Crossings(e.time, from, to, s.length, s.loop, fromStart);
        // A long step over a short loop can pass the same event several times, and it is listed
        // once for each pass.
        for (int i = 0; i < n; ++i) out.push_back(&e);
    }
}

void Animator::Advance(float dt) {
    AnimatorController* c = _controller.Get();
    if (!c || _layers.empty()) return;
    if (!_checked) CheckEvents();
    const double step = static_cast<double>(dt) * _speed;
    // Time does not run backwards. A step of 0 goes on, so transitions without an exit time can
    // still fire while the speed is 0.
    if (step < 0) return;
    std::vector<const AnimationEvent*> events;
    for (int li = 0; li < static_cast<int>(_layers.size()); ++li) {
        Layer& L = _layers[static_cast<std::size_t>(li)];
        if (L.current < 0) continue;
        const auto& cl = c->layers[static_cast<std::size_t>(li)];
        const auto& cur = cl.states[static_cast<std::size_t>(L.current)];
        const double prev = L.time;
        L.time += step * cur.speed;
        // A layer of weight 0 only loses its events; its clocks and transitions keep running.
        if (L.weight > 0) CollectEvents(cur, prev, L.time, L.fromStart, events);
        // The start time counts once; leaving this set would fire an event there twice.
        L.fromStart = false;
        if (L.next >= 0) {
            const auto& nx = cl.states[static_cast<std::size_t>(L.next)];
            const double nprev = L.nextTime;
            L.nextTime += step * nx.speed;
            if (L.weight > 0) CollectEvents(nx, nprev, L.nextTime, L.nextFromStart, events);
            L.nextFromStart = false;
            // The fade runs on the animator's speed, not on the speed of either state. With a
            // duration of 0.5 and steps of 0.2 it ends on the third step, at 0.6.
            L.elapsed += step;
            if (L.elapsed >= L.duration) {
                L.current = L.next;
                // The target keeps the time it gained during the fade, so it continues without a
                // jump. Its own transitions are first looked at on the next step.
                L.time = L.nextTime;
                L.next = -1;
            }
        } else {
            // Only reached outside a transition, so a running fade is not interrupted by
            // conditions, only by calls such as Play or CrossFade.
            Evaluate(li, prev / cur.length, L.time / cur.length);
        }
    }
    // Events run after the step, so what they change applies from the next frame.
    for (const AnimationEvent* e : events) {
        // Checked before each event, because an earlier one may have disabled the animator or
        // begun destroying it.
        if (!isActiveAndEnabled() || IsDestroying()) break;
        AnimationEvent::Dispatch(object(), *e);
    }
}

}  // namespace engine

/*
 * Finds which behaviours can receive a named animation event, calls them, and counts how often an
 * event time falls within a time step. Players use Crossings to collect events and then Dispatch
 * to run them; HasReceiver lets them report unknown method names beforehand.
 */
#include "engine/anim/AnimationEvent.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
// Components that are not behaviours never receive events, even if their type has a method of that
// name.
const MethodInfo* MethodOf(const Component& c, const std::string& name) {
    if (!dynamic_cast<const Behaviour*>(&c) || !c.Type()) return nullptr;
    return c.Type()->FindMethod(name);
}
}  // namespace

bool AnimationEvent::HasReceiver(const Object& target, const std::string& functionName) {
    for (auto& c : target.components())
        if (MethodOf(*c, functionName)) return true;
    return false;
}

int AnimationEvent::Dispatch(Object& target, const AnimationEvent& e) {
    // A method may add or remove components: walk a snapshot.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : target.components())
        if (MethodOf(*c, e.functionName)) snapshot.emplace_back(c.get());
    int called = 0;
    for (auto& ref : snapshot) {
        Component* c = ref.Get();
        // A method called earlier in this loop may have destroyed a later receiver.
        if (!c || c->IsDestroying()) continue;
        const MethodInfo* m = MethodOf(*c, e.functionName);
        ArgValue arg;
        switch (m->arg) {
            case ArgKind::Float: arg = e.floatParameter; break;
            case ArgKind::Int: arg = e.intParameter; break;
            case ArgKind::Bool: arg = e.intParameter != 0; break;
            case ArgKind::String: arg = e.stringParameter; break;
            default: break;
        }
        try {
            m->call(*c, arg);
        } catch (const std::exception& ex) {
            Log::Exception("animation event '" + e.functionName + "' on '" + target.name() + "' threw: " + ex.what());
        }
        // A receiver whose method threw still counts as called.
        ++called;
    }
    return called;
}

int AnimationEvent::Crossings(float eventTime, double from, double to, double length, bool loop, bool includeStart) {
    if (to < from) return 0;
    auto inside = [&](double t) { return (includeStart ? t >= from : t > from) && t <= to; };
    if (!loop || length <= 0) return inside(eventTime) ? 1 : 0;
    // Instances at eventTime + k * length, k >= 0.
    const double e = eventTime;
    // Example: an event at 0.5 with length 2 and a step from 0.4 to 4.6 gives kmin 0 and kmax 2,
    // so it fires three times, at 0.5, 2.5 and 4.5. A step starting exactly at 0.5 gives kmin 1
    // unless includeStart is set, so consecutive steps do not count the same instance twice.
    double kmax = std::floor((to - e) / length);
    double kmin = includeStart ? std::ceil((from - e) / length) : std::floor((from - e) / length) + 1;
    if (kmin < 0) kmin = 0;
    return kmax >= kmin ? static_cast<int>(kmax - kmin) + 1 : 0;
}

}  // namespace engine

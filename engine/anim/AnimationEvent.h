#pragma once
// A call at a time of a clip or an animator state: the named reflected method on every behaviour
// of the animated object that declares it (disabled ones too), with the parameter that matches
// the method's argument kind (float, int, string; a bool method gets intParameter != 0).
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

class Object;

struct AnimationEvent {
    float time = 0.f;  // [Limit: >= 0] [Units: s] from the start of the clip
    std::string functionName;
    float floatParameter = 0.f;
    int intParameter = 0;
    std::string stringParameter;

    static void Reflect(TypeBuilder<AnimationEvent>& t) {
        t.Field("time", &AnimationEvent::time)
            .Field("functionName", &AnimationEvent::functionName)
            .Field("floatParameter", &AnimationEvent::floatParameter)
            .Field("intParameter", &AnimationEvent::intParameter)
            .Field("stringParameter", &AnimationEvent::stringParameter);
    }

    // Calls the method on the object's behaviours; what a method throws is logged. Returns the
    // number of behaviours called.
    static int Dispatch(Object& target, const AnimationEvent& e);
    // Whether some behaviour on the object declares the method.
    static bool HasReceiver(const Object& target, const std::string& functionName);
    // How many times an event at `eventTime` falls in (from, to] of a clip of `length` seconds
    // (`includeStart` makes it [from, to]); a looping clip repeats it every length.
    static int Crossings(float eventTime, double from, double to, double length, bool loop, bool includeStart);
};

}  // namespace engine

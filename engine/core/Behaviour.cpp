/*
 * Forwards enabling and routine control to the world that owns the object. Only StartRoutine adds
 * a check of its own.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool on) { object().world().SetEnabled(*this, on); }

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
    // An inactive object or a behaviour being destroyed gets an error and an empty handle. The
    // enabled flag is not tested, so a disabled behaviour can still start routines.
    if (!object().activeInHierarchy() || IsDestroying()) {
        Log::Error("Routine '" + name + "' couldn't be started because the object '" + object().name() +
                   "' is inactive");
        return {};
    }
    return object().world().routines().Start(*this, std::move(routine), std::move(name));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { object().world().routines().Stop(handle); }

void Behaviour::StopRoutine(const std::string& name) { object().world().routines().StopByName(*this, name); }

void Behaviour::StopAllRoutines() { object().world().routines().StopAll(InstanceId()); }

}  // namespace engine

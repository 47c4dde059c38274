#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool on) { gameObject().world().SetEnabled(*this, on); }

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
    if (!gameObject().activeInHierarchy() || IsDestroying()) {
        Log::Error("Routine '" + name + "' couldn't be started because the object '" + gameObject().name() +
                   "' is inactive");
        return {};
    }
    return gameObject().world().routines().Start(*this, std::move(routine), std::move(name));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { gameObject().world().routines().Stop(handle); }

void Behaviour::StopRoutine(const std::string& name) { gameObject().world().routines().StopByName(*this, name); }

void Behaviour::StopAllRoutines() { gameObject().world().routines().StopAll(InstanceId()); }

}  // namespace engine

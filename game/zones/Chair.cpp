/*
 * Registers the chair through a delayed routine, which does nothing if no patient manager exists
 * by then.
 */
#include "game/zones/Chair.h"

#include "game/managers/PatientManager.h"

namespace hospital {

void Chair::OnEnable() { StartRoutine(RegisterLater(), "RegisterLater"); }

engine::Routine Chair::RegisterLater() {
    co_await engine::Seconds(0.5f);
    if (auto* pm = PatientManager::Instance()) pm->AddFreeChair(this);
}

}  // namespace hospital

/*
 * Fills the floor with nurses by switching on inactive objects of a prepared list; nothing is
 * created here. Start reads a count from the level table, the ON_SPAWN_STAFF event passes its own,
 * and both end in the Spawn routine. The list and the spawn points run in parallel, so their order
 * must match.
 */
#include "game/nurses/DoctorOffice.h"

#include "corelib/core/KEvent.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/common/EventsName.h"

namespace hospital {

namespace {
using SpawnHandler = engine::Delegate<void(int)>;
}

void DoctorOffice::Reflect(engine::TypeBuilder<DoctorOffice>& t) {
    t.Field("spawnStaffPos", &DoctorOffice::spawnStaffPos)
        .Field("listNurses", &DoctorOffice::listNurses)
        .Field("curLvStaffAmount", &DoctorOffice::curLvStaffAmount)
        .Field("staffAmountData", &DoctorOffice::staffAmountData)
        .Method("SpawnStaff", &DoctorOffice::SpawnStaff);
}

void DoctorOffice::OnEnable() {
    nx::corelib::KEvent::AddListener(EventsName::ON_SPAWN_STAFF, SpawnHandler::Bind(this, &DoctorOffice::SpawnStaff));
}

void DoctorOffice::OnDisable() {
    // Needs the same object and method as in OnEnable, so that the listener added there is the one
    // removed.
    nx::corelib::KEvent::RemoveListener(EventsName::ON_SPAWN_STAFF, SpawnHandler::Bind(this, &DoctorOffice::SpawnStaff));
}

void DoctorOffice::Start() { StartRoutine(SpawnAtStart()); }

void DoctorOffice::SpawnStaff(int amount) { StartRoutine(Spawn(amount)); }

engine::Routine DoctorOffice::SpawnAtStart() {
    const int level = curLvStaffAmount ? curLvStaffAmount->Value() : 0;
    // Level 0 means nobody is hired, so entry 0 of the table is not used here; level 2 spawns the
    // count in list[2].
    if (level == 0) co_return;
    co_await engine::Seconds(0.2f);
    const auto* data = staffAmountData.Get();
    if (!data || level < 0 || level >= static_cast<int>(data->Value().list.size())) co_return;
    co_await Spawn(data->Value().list[static_cast<std::size_t>(level)]);
}

engine::Routine DoctorOffice::Spawn(int count) {
    for (int n = 0; n < count; ++n) {
        int index = -1;
        // The search restarts for each nurse. Since nothing waits between finding her and
        // SetActive, two overlapping Spawn routines cannot pick the same one.
        for (std::size_t i = 0; i < listNurses.size(); ++i)
            if (listNurses[i] && !listNurses[i]->activeSelf()) {
                index = static_cast<int>(i);
                break;
            }
        // Covers a list with no inactive nurse left (index stays -1) and a list longer than the
        // spawn points; the rest of the count is dropped.
        if (index < 0 || index >= static_cast<int>(spawnStaffPos.size()) || !spawnStaffPos[static_cast<std::size_t>(index)]) {
            engine::Log::Warning("Something wrong with Spawn Trans Dictionary OR Nurse List!");
            co_return;
        }
        engine::Object& nurse = *listNurses[static_cast<std::size_t>(index)];
        engine::Transform& at = *spawnStaffPos[static_cast<std::size_t>(index)];
        nurse.transform().SetPositionAndRotation(at.position(), at.rotation());
        // The agent keeps its own position, so it is moved along with the transform.
        if (auto* agent = nurse.GetComponent<engine::NavMeshAgent>()) agent->Warp(at.position());
        nurse.SetActive(true);
        co_await engine::Seconds(0.25f);
    }
}

}  // namespace hospital

#pragma once
// Brings hired nurses onto the floor: at start the count of the hiring level's entry, later one
// "OnSpawnStaff" event at a time. Nurse i appears at spawn point i, 0.25 s after the previous one.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/IntVariable.h"
#include "game/data/ScriptableListInt.h"

namespace hospital {

class DoctorOffice : public engine::Behaviour {
    ENGINE_TYPE(DoctorOffice, engine::Behaviour, "hospital.DoctorOffice")
public:
    static void Reflect(engine::TypeBuilder<DoctorOffice>& t);

    void SpawnStaff(int amount);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine SpawnAtStart();
    engine::Routine Spawn(int count);

    std::vector<engine::Ref<engine::Transform>> spawnStaffPos;
    std::vector<engine::Ref<engine::Object>> listNurses;
    engine::Ref<engine::IntVariable> curLvStaffAmount;
    engine::Ref<ScriptableListInt> staffAmountData;
};

}  // namespace hospital

#pragma once
// Opens the pharmacy when revealed: patients may queue at its counter from then on. On a restored
// hospital, where the pharmacy is already bought, it also shows the pharmacy and storage rooms at
// once. A second one after the pharmacy has opened does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hospital {

class UnlockCheck;

class PharmacyUnlock : public engine::Behaviour {
    ENGINE_TYPE(PharmacyUnlock, engine::Behaviour, "hospital.PharmacyUnlock")
public:
    static constexpr const char* DRUG_ROOM_ONBOARDING = "Get medicine from the storage room";
    static void Reflect(engine::TypeBuilder<PharmacyUnlock>& t);

    // Points the doctor at the storage room's pick-up zone.
    void DrugRoomOnboarding();

protected:
    void Awake() override;

private:
    engine::Ref<UnlockCheck> _pharmacyUnlockCheck;
    engine::Ref<engine::Object> _pharmacyRoom;
    engine::Ref<engine::Object> _drugRoom;
    engine::Ref<engine::Transform> _drugZone;
};

}  // namespace hospital

#pragma once
// Opens the pharmacy when revealed: the pharmacy room at once, its storage room 1.55 s later (at
// once on a restored hospital, where the pharmacy is already bought). The doctor waits meanwhile;
// he gets control back at the end unless a camera shot or tour still holds it, which then gives it
// back itself, so control returns whoever revealed the object. A second one after the pharmacy
// has opened does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace hospital {

class UnlockCheck;

class ChairUnlock : public engine::Behaviour {
    ENGINE_TYPE(ChairUnlock, engine::Behaviour, "hospital.ChairUnlock")
public:
    static constexpr float DRUG_ROOM_DELAY = 1.55f;
    static void Reflect(engine::TypeBuilder<ChairUnlock>& t);

protected:
    void Awake() override;

private:
    engine::Routine OpenRooms(float delay);

    engine::Ref<UnlockCheck> _pharmacyUnlockCheck;
    engine::Ref<engine::Object> _pharmacyRoom;
    engine::Ref<engine::Object> _drugRoom;
};

}  // namespace hospital

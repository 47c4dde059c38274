#pragma once
// On a reception attendant: when revealed the desk checks patients in without the doctor.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/zones/ReceptionZone.h"

namespace hospital {

class UnlockReceptionAI : public engine::Behaviour {
    ENGINE_TYPE(UnlockReceptionAI, engine::Behaviour, "hospital.UnlockReceptionAI")
public:
    static void Reflect(engine::TypeBuilder<UnlockReceptionAI>& t) { t.Field("_receptionZone", &UnlockReceptionAI::_receptionZone); }

protected:
    void Awake() override {
        if (auto* zone = _receptionZone.Get()) zone->UnlockReceptionAI();
    }

private:
    engine::Ref<ReceptionZone> _receptionZone;
};

}  // namespace hospital

#pragma once
// On the pharmacy's attendant: when revealed the counter sells without the doctor.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/pharmacy/PharmacyZone.h"

namespace hospital {

class PharmacyAIUnlock : public engine::Behaviour {
    ENGINE_TYPE(PharmacyAIUnlock, engine::Behaviour, "hospital.PharmacyAIUnlock")
public:
    static void Reflect(engine::TypeBuilder<PharmacyAIUnlock>& t) { t.Field("_pharmacyZone", &PharmacyAIUnlock::_pharmacyZone); }

protected:
    void Awake() override {
        if (auto* zone = _pharmacyZone.Get()) zone->UnlockPharmacyAI();
    }

private:
    engine::Ref<PharmacyZone> _pharmacyZone;
};

}  // namespace hospital

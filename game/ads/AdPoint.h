#pragma once
// A marker with an occupied flag.
#include "engine/core/Behaviour.h"

namespace hospital {

class AdPoint : public engine::Behaviour {
    ENGINE_TYPE(AdPoint, engine::Behaviour, "hospital.AdPoint")
public:
    static void Reflect(engine::TypeBuilder<AdPoint>& t) { t.Field("IsOccupied", &AdPoint::IsOccupied); }
    bool IsOccupied = false;
};

}  // namespace hospital

#pragma once
// An unlock cost with its progression points (a data asset for designers; no code reads it).
#include "engine/core/Asset.h"

namespace hospital {

class UnlockData : public engine::Asset {
    ENGINE_TYPE(UnlockData, engine::Asset, "hospital.UnlockData")
public:
    static void Reflect(engine::TypeBuilder<UnlockData>& t) {
        t.Field("Cost", &UnlockData::Cost).Field("ProgressionPoint", &UnlockData::ProgressionPoint);
    }

    int Cost = 0;
    int ProgressionPoint = 0;
};

}  // namespace hospital

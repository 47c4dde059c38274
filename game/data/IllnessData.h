#pragma once
// One illness as designers write it (a data asset).
#include <string>

#include "engine/core/Asset.h"
#include "game/data/IllnessTypes.h"

namespace hospital {

class IllnessData : public engine::Asset {
    ENGINE_TYPE(IllnessData, engine::Asset, "hospital.IllnessData")
public:
    static void Reflect(engine::TypeBuilder<IllnessData>& t) {
        t.Field("Name", &IllnessData::Name)
            .Field("Type", &IllnessData::Type_)
            .Field("Treatment", &IllnessData::Treatment)
            .Field("PoolID", &IllnessData::PoolID);
    }

    IllnessName Name = IllnessName::Stomachache;
    IllnessType Type_ = IllnessType::Pain;  // "Type" in content; Type() is the reflected type
    std::string Treatment;  // animator state name
    std::string PoolID;     // pool of the patient template
};

}  // namespace hospital

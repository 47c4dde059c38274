#pragma once
// One hospital as the map and the level manager see it (a data asset). LevelIndex is the
// hospital number, equal to the build index of its scene.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/assets/Sprite.h"

namespace hospital {

class LevelData : public engine::Asset {
    ENGINE_TYPE(LevelData, engine::Asset, "hospital.LevelData")
public:
    static void Reflect(engine::TypeBuilder<LevelData>& t) {
        t.Field("LevelName", &LevelData::LevelName)
            .Field("LevelIndex", &LevelData::LevelIndex)
            .Field("LevelImage", &LevelData::LevelImage);
    }

    std::string LevelName;
    int LevelIndex = 0;
    engine::Ref<engine::Sprite> LevelImage;
};

}  // namespace hospital

#pragma once
// A scene named by its path (a data asset for designers; no code reads it).
#include <string>

#include "engine/core/Asset.h"

namespace hospital {

class SceneRefData : public engine::Asset {
    ENGINE_TYPE(SceneRefData, engine::Asset, "hospital.SceneRefData")
public:
    static void Reflect(engine::TypeBuilder<SceneRefData>& t) { t.Field("m_ScenePath", &SceneRefData::m_ScenePath); }

    std::string m_ScenePath;
};

}  // namespace hospital

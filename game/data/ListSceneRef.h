#pragma once
// A list of scene references (for designers).
#include <vector>

#include "engine/core/Reflect.h"
#include "game/data/SceneRefData.h"

namespace hospital {

struct ListSceneRef {
    std::vector<engine::Ref<SceneRefData>> SceneRefs;

    static void Reflect(engine::TypeBuilder<ListSceneRef>& t) { t.Field("SceneRefs", &ListSceneRef::SceneRefs); }
};

}  // namespace hospital

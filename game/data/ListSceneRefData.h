#pragma once
// A shared list of scene references (for designers).
#include "engine/data/ScriptableVariable.h"
#include "game/data/ListSceneRef.h"

namespace hospital {

class ListSceneRefData : public engine::ScriptableVariable<ListSceneRef> {
    ENGINE_TYPE(ListSceneRefData, engine::ScriptableVariable<ListSceneRef>, "hospital.ListSceneRefData")
};

}  // namespace hospital

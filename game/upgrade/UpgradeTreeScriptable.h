#pragma once
// The upgrade tree's nodes in buying order (a data asset).
#include <vector>

#include "engine/core/Asset.h"
#include "game/upgrade/NodeData.h"

namespace hospital {

class UpgradeTreeScriptable : public engine::Asset {
    ENGINE_TYPE(UpgradeTreeScriptable, engine::Asset, "hospital.UpgradeTreeScriptable")
public:
    static void Reflect(engine::TypeBuilder<UpgradeTreeScriptable>& t) { t.Field("NodeData", &UpgradeTreeScriptable::Nodes); }
    std::vector<NodeData> Nodes;
};

}  // namespace hospital

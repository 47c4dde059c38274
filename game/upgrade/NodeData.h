#pragma once
// One node of the upgrade tree: what it raises, by how much (0.05 is +5 %), and its price.
#include "engine/core/Reflect.h"
#include "game/upgrade/NodeType.h"

namespace hospital {

struct NodeData {
    NodeType nodeType = NodeType::MoveSpeed;
    float nodeValue = 0.f;
    int price = 0;  // [Limit: >= 0]

    static void Reflect(engine::TypeBuilder<NodeData>& t) {
        t.Field("nodeType", &NodeData::nodeType).Field("nodeValue", &NodeData::nodeValue).Field("price", &NodeData::price);
    }
};

}  // namespace hospital

#include "game/upgrade/UpgradeNode.h"

#include <cmath>

namespace hospital {

void UpgradeNode::Reflect(engine::TypeBuilder<UpgradeNode>& t) {
    t.Field("_nodeIcon", &UpgradeNode::_nodeIcon)
        .Field("_imgTick", &UpgradeNode::_imgTick)
        .Field("_levelText", &UpgradeNode::_levelText)
        .Field("_valueText", &UpgradeNode::_valueText)
        .Field("_infoText", &UpgradeNode::_infoText);
}

const char* UpgradeNode::InfoText(NodeType type) {
    switch (type) {
        case NodeType::MoveSpeed: return "Movement Speed";
        case NodeType::TreatmentSpeed: return "Treatment Speed";
        case NodeType::Income: return "Hospital Income";
    }
    return "";
}

void UpgradeNode::Init(int level, const NodeData& nodeData, int nodesCount) {
    if (auto* t = _levelText.Get()) t->SetText("lvl " + std::to_string(level));
    if (auto* t = _valueText.Get()) t->SetText("+" + std::to_string(static_cast<int>(std::lround(nodeData.nodeValue * 100.f))) + "%");
    if (auto* t = _infoText.Get()) t->SetText(InfoText(nodeData.nodeType));
    _last = level > nodesCount;
}

void UpgradeNode::Toggle(NodeType) {
    _bought = true;
    if (auto* tick = _imgTick.Get()) tick->SetEnabled(true);
}

void UpgradeNode::InitFirstNode() {
    if (auto* icon = _nodeIcon.Get()) icon->SetEnabled(false);
    for (auto* t : {_levelText.Get(), _valueText.Get(), _infoText.Get()})
        if (t) t->SetEnabled(false);
}

}  // namespace hospital

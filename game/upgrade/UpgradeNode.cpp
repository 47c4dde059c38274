/*
 * Draws one node of the upgrade tree by swapping sprites, switching images on and setting text. A
 * regular node gets Init and, once bought, Toggle; the root gets InitFirstNode instead. The node
 * keeps only its bought and last flags, so the kind has to be passed in again when it is toggled.
 */
#include "game/upgrade/UpgradeNode.h"

#include <cmath>

namespace hospital {

void UpgradeNode::Reflect(engine::TypeBuilder<UpgradeNode>& t) {
    t.Field("_nodeIcon", &UpgradeNode::_nodeIcon)
        .Field("_nodeIcons", &UpgradeNode::_nodeIcons)
        .Field("_nodeBackgrounds", &UpgradeNode::_nodeBackgrounds)
        .Field("_imgBg0", &UpgradeNode::_imgBg0)
        .Field("_imgBg1", &UpgradeNode::_imgBg1)
        .Field("_imgBg2", &UpgradeNode::_imgBg2)
        .Field("_imgUp", &UpgradeNode::_imgUp)
        .Field("_imgUpToggle", &UpgradeNode::_imgUpToggle)
        .Field("_imgBgAlpha", &UpgradeNode::_imgBgAlpha)
        .Field("_targetImgBgAlpha", &UpgradeNode::_targetImgBgAlpha)
        .Field("_imgTick", &UpgradeNode::_imgTick)
        .Field("_levelText", &UpgradeNode::_levelText)
        .Field("_valueText", &UpgradeNode::_valueText)
        .Field("_infoText", &UpgradeNode::_infoText)
        .Field("_colorOn", &UpgradeNode::_colorOn);
}

const char* UpgradeNode::InfoText(NodeType type) {
    switch (type) {
        case NodeType::MoveSpeed: return "Movement Speed";
        case NodeType::TreatmentSpeed: return "Treatment Speed";
        case NodeType::Income: return "Hospital Income";
    }
    // Reached only by a value outside the three kinds, which then shows an empty line.
    return "";
}

engine::Sprite* UpgradeNode::Pick(const SpritePair& pair, std::size_t which) {
    return which < pair.size() ? pair[which].Get() : nullptr;
}

// The key is the image reference itself, so each of the three images finds its own pair. An
// unassigned image or one without an entry is passed over.
void UpgradeNode::SetBackgrounds(std::size_t which) {
    for (const auto* bg : {&_imgBg0, &_imgBg1, &_imgBg2})
        if (auto* img = bg->Get(); img && _nodeBackgrounds.ContainsKey(*bg)) img->SetSprite(Pick(_nodeBackgrounds[*bg], which));
}

void UpgradeNode::SetAlpha() {
    if (auto* img = _imgBgAlpha.Get()) {
        engine::Color c = img->color();
        c.a = _targetImgBgAlpha;
        img->SetColor(c);
    }
}

void UpgradeNode::Init(int level, const NodeData& nodeData, int nodesCount) {
    if (auto* t = _levelText.Get()) t->SetText("lvl " + std::to_string(level));
    // The value is a fraction shown as a percentage, rounded and not cut: 0.125 becomes 12.5 and
    // then "+13%".
    if (auto* t = _valueText.Get()) t->SetText("+" + std::to_string(static_cast<int>(std::lround(nodeData.nodeValue * 100.f))) + "%");
    if (auto* t = _infoText.Get()) t->SetText(InfoText(nodeData.nodeType));
    // Works because levels start at 2 for the first node under the root: of 5 nodes the last has
    // level 6, and 6 > 5.
    _last = level > nodesCount;
    if (_last) SetBackgrounds(0);
    if (auto* icon = _nodeIcon.Get(); icon && _nodeIcons.ContainsKey(nodeData.nodeType))
        icon->SetSprite(Pick(_nodeIcons[nodeData.nodeType], 0));
}

// One way only: no method here takes a node back to its unbought look. A fresh view is needed for
// that.
void UpgradeNode::Toggle(NodeType nodeType) {
    _bought = true;
    if (auto* icon = _nodeIcon.Get(); icon && _nodeIcons.ContainsKey(nodeType)) icon->SetSprite(Pick(_nodeIcons[nodeType], 1));
    for (auto* img : {_imgBg1.Get(), _imgBg2.Get(), _imgTick.Get()})
        if (img) img->SetEnabled(true);
    if (auto* up = _imgUp.Get()) up->SetSprite(_imgUpToggle.Get());
    for (auto* t : {_levelText.Get(), _valueText.Get(), _infoText.Get()})
        if (t) t->SetColor(_colorOn);
    SetAlpha();
}

void UpgradeNode::InitFirstNode() {
    SetBackgrounds(1);
    if (auto* icon = _nodeIcon.Get()) icon->SetEnabled(false);
    for (auto* img : {_imgBg1.Get(), _imgBg2.Get()})
        if (img) img->SetEnabled(true);
    if (auto* up = _imgUp.Get()) up->SetEnabled(false);
    for (auto* t : {_levelText.Get(), _valueText.Get(), _infoText.Get()})
        if (t) t->SetEnabled(false);
    SetAlpha();
}

}  // namespace hospital

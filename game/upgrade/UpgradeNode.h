#pragma once
// One node's view in the upgrade tree: its level, value and kind, and its bought look.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/upgrade/NodeData.h"

namespace hospital {

class UpgradeNode : public engine::Behaviour {
    ENGINE_TYPE(UpgradeNode, engine::Behaviour, "hospital.UpgradeNode")
public:
    static void Reflect(engine::TypeBuilder<UpgradeNode>& t);

    static const char* InfoText(NodeType type);
    void Init(int level, const NodeData& nodeData, int nodesCount);
    void Toggle(NodeType nodeType);
    void InitFirstNode();
    bool IsBought() const { return _bought; }
    bool IsLast() const { return _last; }

private:
    engine::Ref<engine::ui::Image> _nodeIcon;
    engine::Ref<engine::ui::Image> _imgTick;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<engine::ui::Text> _valueText;
    engine::Ref<engine::ui::Text> _infoText;
    bool _bought = false;
    bool _last = false;
};

}  // namespace hospital

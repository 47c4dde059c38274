#pragma once
// The upgrade tree: nodes bought strictly in order with money, each adding its value to the bonus
// sum of its kind; the number bought is kept for every hospital under "Node". A first-time hint
// darkens the screen around the buttons until the first purchase ("UpgradeButton").
//
// The panel grows open in 0.2 s and shrinks shut in 0.1 s; opening it again while it shrinks
// finishes the closing first. A bought node pulses, and the list scrolls to the next node.
//
// The first node reads "FREE" only when its price is 0, the close button stays reachable while
// the hint shows, and a node of an unknown kind is reported when the tree wakes and adds nothing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/upgrade/UpgradeTreeScriptable.h"

namespace hospital {

class UpgradeNode;

class UpgradeTreeManager : public engine::Behaviour {
    ENGINE_TYPE(UpgradeTreeManager, engine::Behaviour, "hospital.UpgradeTreeManager")
public:
    static constexpr const char* UPGRADE_KEY = "Node";
    static constexpr const char* FIRST_TIME_UPGRADE_KEY = "UpgradeButton";
    static void Reflect(engine::TypeBuilder<UpgradeTreeManager>& t);

    void EnableUpgradeTreeFeature();
    void Show();
    void OnCloseButtonClick();
    void Hide();
    void OnUpgradeButtonClick();
    void ResetTree();
    void PrintBonusValues();

    int CurrentNode() const { return _currentNode; }
    float MoveSpeedMultiplier() const { return _moveSpeedMultiplier; }
    float TreatmentSpeedMultiplier() const { return _treatmentSpeedMultiplier; }
    float IncomeMultiplier() const { return _incomeMultiplier; }
    const std::vector<engine::Ref<UpgradeNode>>& Nodes() const { return _upgradeTreeNodes; }

protected:
    void Awake() override;

private:
    int NodeCount() const;
    const NodeData* NextNode() const;
    void AddBonus(const NodeData& node);
    void UpdateTexts();
    void ScrollTo(int node);
    bool HintShown() const;
    void EndHint();

    engine::Ref<UpgradeTreeScriptable> _upgradeTreeValue;
    int _currentNode = 0;
    std::vector<engine::Ref<UpgradeNode>> _upgradeTreeNodes;
    engine::Ref<UpgradeNode> _upgradeTreeFirstNode;
    float _moveSpeedMultiplier = 1.f;
    float _treatmentSpeedMultiplier = 1.f;
    float _incomeMultiplier = 1.f;
    engine::TweenHandle _tween;
    engine::Ref<engine::Object> _treeRect;
    engine::Ref<engine::ui::RectTransform> _scrollingPanel;
    engine::Ref<engine::ui::RectTransform> _scrollMask;
    float _snapOffset = 2.5f;
    engine::Ref<engine::Object> _buttonShow;
    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonUpgrade;
    engine::Ref<engine::Object> _nodeTemplate;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::ui::Text> _nodeCostText;
    engine::Ref<engine::ui::Text> _nodePriceText;
    engine::Ref<engine::ui::Text> _nodeSlashText;
    engine::Ref<engine::ui::Text> _nodeLevelText;
    engine::Color _colorGreen{0.3f, 0.85f, 0.4f, 1.f};
    engine::Color _colorRed{0.9f, 0.3f, 0.3f, 1.f};
    engine::Ref<engine::Object> _BGdark1;
    engine::Ref<engine::Object> _BGdark2;
};

}  // namespace hospital

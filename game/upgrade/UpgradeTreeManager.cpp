/*
 * Runs the upgrade tree: it sells nodes strictly in order, sums their bonuses and shows them in a
 * scrolling panel. The whole progress is _currentNode, which is both the number of nodes bought
 * and the index of the next one; it alone is saved, and Awake rebuilds the multipliers from it.
 * Show creates the node views and button listeners, and Hide destroys and removes them, so the two
 * must stay paired. A first-time hint runs beside this until the first purchase made while it is
 * showing.
 */
#include "game/upgrade/UpgradeTreeManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweening.h"
#include "game/common/SFX.h"
#include "game/managers/AudioManager.h"
#include "game/managers/PlayerManager.h"
#include "game/upgrade/UpgradeNode.h"
#include "game/utilities/MathUtil.h"
#include "sdk/foundation/settings/BuildSetting.h"

namespace hospital {

using engine::Prefs;

void UpgradeTreeManager::Reflect(engine::TypeBuilder<UpgradeTreeManager>& t) {
    t.Field("_upgradeTreeValue", &UpgradeTreeManager::_upgradeTreeValue)
        .Field("_treeRect", &UpgradeTreeManager::_treeRect)
        .Field("_scrollingPanel", &UpgradeTreeManager::_scrollingPanel)
        .Field("_scrollMask", &UpgradeTreeManager::_scrollMask)
        .Field("_snapOffset", &UpgradeTreeManager::_snapOffset)
        .Field("_buttonShow", &UpgradeTreeManager::_buttonShow)
        .Field("_buttonClose", &UpgradeTreeManager::_buttonClose)
        .Field("_buttonUpgrade", &UpgradeTreeManager::_buttonUpgrade)
        .Field("_nodeTemplate", &UpgradeTreeManager::_nodeTemplate)
        .Field("_container", &UpgradeTreeManager::_container)
        .Field("_nodeCostText", &UpgradeTreeManager::_nodeCostText)
        .Field("_nodePriceText", &UpgradeTreeManager::_nodePriceText)
        .Field("_nodeSlashText", &UpgradeTreeManager::_nodeSlashText)
        .Field("_nodeLevelText", &UpgradeTreeManager::_nodeLevelText)
        .Field("_colorGreen", &UpgradeTreeManager::_colorGreen)
        .Field("_colorRed", &UpgradeTreeManager::_colorRed)
        .Field("_BGdark1", &UpgradeTreeManager::_BGdark1)
        .Field("_BGdark2", &UpgradeTreeManager::_BGdark2)
        .Method("EnableUpgradeTreeFeature", &UpgradeTreeManager::EnableUpgradeTreeFeature)
        .Method("Show", &UpgradeTreeManager::Show)
        .Method("OnCloseButtonClick", &UpgradeTreeManager::OnCloseButtonClick)
        .Method("OnUpgradeButtonClick", &UpgradeTreeManager::OnUpgradeButtonClick)
        .Method("ResetTree", &UpgradeTreeManager::ResetTree)
        .Method("PrintBonusValues", &UpgradeTreeManager::PrintBonusValues);
}

namespace {
void SetActive(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
// The hint is taken to be the button's first child, so the order of children matters. A missing or
// childless button gives null.
engine::Object* Hint(engine::Object* button) {
    auto* t = button ? &button->transform() : nullptr;
    return t && t->childCount() > 0 ? &t->GetChild(0)->object() : nullptr;
}
void PlayUI(int clip) {
    if (auto* audio = AudioManager::Instance()) audio->PlayUISFX(clip);
}
}  // namespace

int UpgradeTreeManager::NodeCount() const { return _upgradeTreeValue ? static_cast<int>(_upgradeTreeValue->Nodes.size()) : 0; }

// Null once everything is bought, as _currentNode then equals NodeCount; callers use that as the
// sign of a finished tree. A missing tree asset counts as 0 nodes and gives null too.
const NodeData* UpgradeTreeManager::NextNode() const {
    return _currentNode < NodeCount() ? &_upgradeTreeValue->Nodes[static_cast<std::size_t>(_currentNode)] : nullptr;
}

// Bonuses add up and do not compound: two nodes of 0.1 raise the multiplier by 0.2, not 0.21.
void UpgradeTreeManager::AddBonus(const NodeData& node) {
    switch (node.nodeType) {
        case NodeType::MoveSpeed: _moveSpeedMultiplier += node.nodeValue; return;
        case NodeType::TreatmentSpeed: _treatmentSpeedMultiplier += node.nodeValue; return;
        case NodeType::Income: _incomeMultiplier += node.nodeValue; return;
    }
}

void UpgradeTreeManager::Awake() {
    // The saved count may not fit the current tree. A saved 12 with 10 nodes becomes 10, and a
    // negative one becomes 0, which keeps later indexing in range.
    _currentNode = std::clamp(Prefs::GetInt(UPGRADE_KEY, 0), 0, NodeCount());
    for (int i = 0; i < NodeCount(); ++i) {
        const NodeData& node = _upgradeTreeValue->Nodes[static_cast<std::size_t>(i)];
        // The kind is checked for all nodes, bought or not, so bad data is logged at startup and
        // not when the player reaches it.
        const int kind = static_cast<int>(node.nodeType);
        if (kind < 0 || kind > static_cast<int>(NodeType::Income))
            engine::Log::Error("UpgradeTreeManager on '" + object().name() + "': node " + std::to_string(i) + " is of kind " +
                               std::to_string(kind) + ", none of MoveSpeed, TreatmentSpeed, Income; it adds nothing");
        if (i < _currentNode) AddBonus(node);
    }
}

// The second dark background doubles as the state of the hint; no separate flag is kept.
bool UpgradeTreeManager::HintShown() const { return _BGdark2 && _BGdark2->activeSelf(); }

void UpgradeTreeManager::EnableUpgradeTreeFeature() {
    SetActive(_buttonShow, true);
    // After the hint has been completed once, only the button itself appears.
    if (Prefs::GetInt(FIRST_TIME_UPGRADE_KEY, 0) == 1) return;
    SetActive(_BGdark1, true);
    if (auto* hint = Hint(_buttonShow.Get())) hint->SetActive(true);
}

void UpgradeTreeManager::Show() {
    // A panel still shrinking shut is hidden first, so its views are not kept or destroyed late.
    if (_treeRect) engine::Tweening::Complete(_treeRect->transform());
    PlayUI(SFX::UPGRADE_TREE_SHOW);
    SetActive(_treeRect, true);
    if (auto* panel = _treeRect.Get()) {
        panel->transform().SetLocalScale(glm::vec3(0.f));
        engine::Tweening::Scale(panel->transform(), 1.f, 0.2f);
    }
    auto* tmpl = _nodeTemplate.Get();
    auto* container = _container.Get();
    if (tmpl && container) {
        auto& world = object().world();
        auto& first = world.Instantiate(*tmpl, container);
        first.SetActive(true);
        // The root is held apart from _upgradeTreeNodes, so that index i there is the view of node
        // i in the data. OnUpgradeButtonClick relies on this match.
        _upgradeTreeFirstNode.Reset(first.GetComponent<UpgradeNode>());
        if (_upgradeTreeFirstNode) _upgradeTreeFirstNode->InitFirstNode();
        for (int i = 0; i < NodeCount(); ++i) {
            auto& view = world.Instantiate(*tmpl, container);
            view.SetActive(true);
            auto* node = view.GetComponent<UpgradeNode>();
            if (!node) continue;
            _upgradeTreeNodes.emplace_back(node);
            const NodeData& data = _upgradeTreeValue->Nodes[static_cast<std::size_t>(i)];
            // The root stands for level 1, so node 0 is level 2. Passing the node count lets the
            // view recognise the last one.
            node->Init(i + 2, data, NodeCount());
            if (i < _currentNode) node->Toggle(data.nodeType);
        }
    }
    UpdateTexts();
    // Counting the root as position 0, _currentNode is the position of the last node bought, or
    // the root when none is.
    ScrollTo(_currentNode);
    if (auto* b = _buttonClose.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind(this, &UpgradeTreeManager::OnCloseButtonClick));
    if (auto* b = _buttonUpgrade.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind(this, &UpgradeTreeManager::OnUpgradeButtonClick));
    if (Prefs::GetInt(FIRST_TIME_UPGRADE_KEY, 0) != 1) {
        SetActive(_BGdark2, true);
        if (auto* hint = Hint(_buttonUpgrade ? &_buttonUpgrade->object() : nullptr)) hint->SetActive(true);
        // The close button stays reachable: the player may leave without buying.
    }
}

// An active panel shrinks for 0.1 seconds and only then is Hide run, so the views stay visible
// during the animation. The kill stops an opening animation that would pull the scale the other
// way, and the Ref lets the callback do nothing if the manager is gone by then.
void UpgradeTreeManager::OnCloseButtonClick() {
    auto* panel = _treeRect.Get();
    if (!panel || !panel->activeSelf()) {
        Hide();
        return;
    }
    engine::Tweening::Kill(panel->transform());
    engine::Ref<UpgradeTreeManager> self(this);
    engine::Tweening::Scale(panel->transform(), 0.f, 0.1f).OnComplete([self] {
        if (self) self->Hide();
    });
}

void UpgradeTreeManager::Hide() {
    // The objects are destroyed before the lists are cleared, since the lists are what finds them.
    for (auto& n : _upgradeTreeNodes)
        if (n) object().world().Destroy(n->object());
    if (_upgradeTreeFirstNode) object().world().Destroy(_upgradeTreeFirstNode->object());
    _upgradeTreeNodes.clear();
    _upgradeTreeFirstNode.Reset();
    _tween.Kill(true);
    if (auto* b = _buttonClose.Get()) b->onClick.RemoveAllListeners();
    if (auto* b = _buttonUpgrade.Get()) b->onClick.RemoveAllListeners();
    SetActive(_treeRect, false);
    PlayUI(SFX::UPGRADE_TREE_HIDE);
}

// The node pointer is taken before _currentNode moves on and points into the tree data, so price,
// bonus and kind all belong to the node being bought. Having exactly the price is enough.
void UpgradeTreeManager::OnUpgradeButtonClick() {
    const NodeData* node = NextNode();
    auto* pm = PlayerManager::Instance();
    if (!node || !pm || pm->TotalMoney() < node->price) return;
    // The view is optional: without one the purchase still goes through, only without the
    // animation.
    if (_currentNode < static_cast<int>(_upgradeTreeNodes.size()))
        if (auto* view = _upgradeTreeNodes[static_cast<std::size_t>(_currentNode)].Get()) {
            view->Toggle(node->nodeType);
            // Closing the panel can destroy the view while it is still scaling, so the second step
            // checks the Ref first.
            engine::Ref<engine::Transform> t(&view->transform());
            engine::Tweening::Kill(*t);
            engine::Tweening::Scale(*t, 1.3f, 0.2f).OnComplete([t] {
                if (t) engine::Tweening::Scale(*t, 1.f, 0.2f);
            });
        }
    pm->DecreaseMoney(node->price);
    AddBonus(*node);
    // From here on the next node is the current one. The save must follow the increment, or a
    // restart would offer the paid node again; the texts and scroll below also need the new count.
    ++_currentNode;
    Prefs::SetInt(UPGRADE_KEY, _currentNode);
    Prefs::Save();
    UpdateTexts();
    PlayUI(SFX::UPGRADE_TREE_UPGRADE);
    if (HintShown()) EndHint();
    ScrollTo(_currentNode);
}

// Writing 1 to the first-time key is what stops EnableUpgradeTreeFeature and Show from raising the
// hint again.
void UpgradeTreeManager::EndHint() {
    SetActive(_BGdark1, false);
    SetActive(_BGdark2, false);
    if (auto* hint = Hint(_buttonShow.Get())) hint->SetActive(false);
    if (auto* hint = Hint(_buttonUpgrade ? &_buttonUpgrade->object() : nullptr)) hint->SetActive(false);
    _tween.Kill(true);
    Prefs::SetInt(FIRST_TIME_UPGRADE_KEY, 1);
    Prefs::Save();
}

void UpgradeTreeManager::UpdateTexts() {
    const NodeData* node = NextNode();
    auto* upgrade = _buttonUpgrade ? &_buttonUpgrade->object() : nullptr;
    // Maxed: the cost text and the upgrade button are hidden, and the branch below has to switch
    // both back on explicitly.
    if (!node) {
        if (auto* t = _nodeLevelText.Get()) t->SetText("LEVEL MAXED!");
        if (auto* t = _nodeCostText.Get()) t->object().SetActive(false);
        if (upgrade) upgrade->SetActive(false);
        return;
    }
    const int money = PlayerManager::Instance() ? PlayerManager::Instance()->TotalMoney() : 0;
    const bool free = node->price == 0;
    if (auto* t = _nodeCostText.Get()) {
        t->object().SetActive(true);
        // This text holds the player's money, with the price in its own text after the slash. A
        // free node replaces the money with "FREE" and disables the other two.
        t->SetText(free ? std::string("FREE") : MathUtil::NiceCash(money));
        t->SetColor(money < node->price ? _colorRed : _colorGreen);
    }
    if (auto* t = _nodePriceText.Get()) {
        t->SetText(std::to_string(node->price));
        t->SetEnabled(!free);
    }
    if (auto* t = _nodeSlashText.Get()) t->SetEnabled(!free);
    // Shows the level reached, not the one on sale: with 3 nodes bought it reads "LEVEL 4", the
    // same number as on the last bought node.
    if (auto* t = _nodeLevelText.Get()) t->SetText("LEVEL " + std::to_string(_currentNode + 1));
    if (upgrade) upgrade->SetActive(true);
}

void UpgradeTreeManager::ScrollTo(int node) {
    auto* panel = _scrollingPanel.Get();
    auto* tmpl = _nodeTemplate ? _nodeTemplate->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!panel || !tmpl) return;
    const float h = tmpl->sizeDelta().y;
    const float window = _scrollMask ? _scrollMask->sizeDelta().y : 0.f;
    const float content = panel->sizeDelta().y;
    // The panel moves down by node height, less the snap offset, within the content. With height
    // 200, offset 1, window 800 and content 2000, node 4 gives -600, node 0 gives 200 held to 0,
    // and node 9 gives -1600 held to -1200. Content shorter than the window makes both limits 0,
    // so it stays put and the clamp range is valid.
    const float y = std::clamp(-(static_cast<float>(node) - _snapOffset) * h, std::min(0.f, window - content), 0.f);
    // The previous scroll must end first, or two tweens would write the same position.
    _tween.Kill();
    engine::Ref<engine::ui::RectTransform> ref(panel);
    _tween = engine::Tweening::To([ref] { return ref ? ref->anchoredPosition() : glm::vec2(0.f); },
                                  [ref](const glm::vec2& p) { if (ref) ref->SetAnchoredPosition(p); },
                                  glm::vec2(panel->anchoredPosition().x, y), 0.2f)
                 .SetTarget(*panel);
}

// Does nothing outside development builds. The cost text and button are switched back on because a
// maxed tree hides them, and Hide discards the toggled views so the next Show builds them
// unbought.
void UpgradeTreeManager::ResetTree() {
    if (!Halvern::BuildSetting::IS_DEV()) return;
    _currentNode = 0;
    if (auto* t = _nodeCostText.Get()) t->object().SetActive(true);
    if (_buttonUpgrade) _buttonUpgrade->object().SetActive(true);
    if (auto* pm = PlayerManager::Instance()) pm->IncreaseMoney(100000.0);
    Prefs::SetInt(UPGRADE_KEY, 0);
    Prefs::Save();
    Hide();
}

void UpgradeTreeManager::PrintBonusValues() {
    engine::Log::Info("MoveSpeedMultiplier: " + std::to_string(_moveSpeedMultiplier));
    engine::Log::Info("TreatmentSpeedMultiplier: " + std::to_string(_treatmentSpeedMultiplier));
    engine::Log::Info("IncomeMultiplier: " + std::to_string(_incomeMultiplier));
}

}  // namespace hospital

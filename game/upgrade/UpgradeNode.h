#pragma once
// One node's view in the upgrade tree: its level, value and kind, its kind's icon, and the looks of
// a node not yet bought, bought, the last one and the tree's root.
//
// Every kind used needs an icon pair and every background image a sprite pair; a missing pair
// leaves that image as it is.
#include <functional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SerializableDictionary.h"
#include "game/upgrade/NodeData.h"

// Background images key a dictionary: ordered by the image they name.
template <>
struct std::less<engine::Ref<engine::ui::Image>> {
    bool operator()(const engine::Ref<engine::ui::Image>& a, const engine::Ref<engine::ui::Image>& b) const {
        return std::less<const engine::ui::Image*>{}(a.Get(), b.Get());
    }
};

namespace hospital {

class UpgradeNode : public engine::Behaviour {
    ENGINE_TYPE(UpgradeNode, engine::Behaviour, "hospital.UpgradeNode")
public:
    // [0] the first look, [1] the second (not bought and bought; last node and root).
    using SpritePair = std::vector<engine::Ref<engine::Sprite>>;
    static void Reflect(engine::TypeBuilder<UpgradeNode>& t);

    static const char* InfoText(NodeType type);
    void Init(int level, const NodeData& nodeData, int nodesCount);
    void Toggle(NodeType nodeType);
    void InitFirstNode();
    bool IsBought() const { return _bought; }
    bool IsLast() const { return _last; }

private:
    // Sprite `which` of the pair, none when the pair is short.
    static engine::Sprite* Pick(const SpritePair& pair, std::size_t which);
    void SetBackgrounds(std::size_t which);
    void SetAlpha();

    engine::Ref<engine::ui::Image> _nodeIcon;
    SerializableDictionary<NodeType, SpritePair> _nodeIcons;
    SerializableDictionary<engine::Ref<engine::ui::Image>, SpritePair> _nodeBackgrounds;
    engine::Ref<engine::ui::Image> _imgBg0;
    engine::Ref<engine::ui::Image> _imgBg1;
    engine::Ref<engine::ui::Image> _imgBg2;
    engine::Ref<engine::ui::Image> _imgUp;
    engine::Ref<engine::Sprite> _imgUpToggle;
    engine::Ref<engine::ui::Image> _imgBgAlpha;
    float _targetImgBgAlpha = 1.f;  // [Limit: 0..1]
    engine::Ref<engine::ui::Image> _imgTick;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<engine::ui::Text> _valueText;
    engine::Ref<engine::ui::Text> _infoText;
    engine::Color _colorOn = engine::Color::White();
    bool _bought = false;
    bool _last = false;
};

}  // namespace hospital

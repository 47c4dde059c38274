#pragma once
// The option picker of a room upgrade: on "RoomUpgrade" it holds a tilted camera on the room,
// fills one slot per option of the new level and previews option 0. Choosing an option stores it,
// pays 3 stars (5 for a premium option after a watched video) and releases the camera, which gives
// control back and runs the room's owed follow-up. The close button releases the camera too.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/BoolVariable.h"
#include "engine/ui/Text.h"
#include "game/data/UpgradeLevelData.h"

namespace hospital {

class RoomSlotView;
class RoomUpgradeCheck;

class RoomUpgradeView : public engine::Behaviour {
    ENGINE_TYPE(RoomUpgradeView, engine::Behaviour, "hospital.RoomUpgradeView")
public:
    static void Reflect(engine::TypeBuilder<RoomUpgradeView>& t);

    void OnRoomUpgrade(RoomUpgradeCheck* room);
    void Preview(int index);
    void Choose(int index, glm::vec3 at);
    void OnCloseButtonClick();
    bool IsOpen() const { return _open; }
    RoomUpgradeCheck* CurrentRoom() const { return _curRoomToUpgrade.Get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChooseOption(int index, int stars);
    void Hide();

    std::vector<engine::Ref<RoomSlotView>> _slots;
    engine::Ref<engine::ui::Text> _lvlText;
    engine::Ref<engine::BoolVariable> _upgradeEnabled;
    int _layersToHide = 0;
    engine::Ref<RoomUpgradeCheck> _curRoomToUpgrade;
    UpgradeLevelData _levelData;
    bool _open = false;
    int _hiddenMask = 0;
};

}  // namespace hospital

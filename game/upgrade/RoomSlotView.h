/*
 * Declares a slot that knows its index and look but not the room it changes: it reports clicks
 * through its two events, and its owner calls Initialize before relying on the index.
 */
#pragma once
// One option button of the room upgrade picker: choose it or preview it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hospital {

class RoomSlotView : public engine::Behaviour {
    ENGINE_TYPE(RoomSlotView, engine::Behaviour, "hospital.RoomSlotView")
public:
    static void Reflect(engine::TypeBuilder<RoomSlotView>& t);

    void Initialize(engine::Sprite* icon, int index, int price, float income);
    void ToggleSlotChosenView(bool on);
    bool IsPremium() const { return _isPremium; }
    int Index() const { return _index; }
    void Click();
    void Preview();

    // Sends the index and the slot's position. Whoever adds a listener removes it again, since the
    // slot outlives one opening of the picker.
    engine::Event<int, glm::vec3> ON_SLOT_CLICK;
    engine::Event<int> ON_SLOT_PREVIEW;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Button> _roomIcon;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _txtPrice;
    engine::Ref<engine::ui::Text> _txtIncome;
    // The picker reads this to send the choice through a reward ad.
    bool _isPremium = false;
    engine::Ref<engine::Object> _imgFrameHighlight;
    int _index = 0;
};

}  // namespace hospital

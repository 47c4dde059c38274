/*
 * Turns the two buttons of a slot into events that carry the slot's index. Initialize fills the
 * slot and sets that index, the listeners live from OnEnable to OnDisable, and the picker that
 * subscribes decides what a click means.
 */
#include "game/upgrade/RoomSlotView.h"

#include "engine/core/Format.h"

namespace hospital {

void RoomSlotView::Reflect(engine::TypeBuilder<RoomSlotView>& t) {
    t.Field("_button", &RoomSlotView::_button)
        .Field("_roomIcon", &RoomSlotView::_roomIcon)
        .Field("_icon", &RoomSlotView::_icon)
        .Field("_txtPrice", &RoomSlotView::_txtPrice)
        .Field("_txtIncome", &RoomSlotView::_txtIncome)
        .Field("_isPremium", &RoomSlotView::_isPremium)
        .Field("_imgFrameHighlight", &RoomSlotView::_imgFrameHighlight)
        .Method("Click", &RoomSlotView::Click)
        .Method("Preview", &RoomSlotView::Preview);
}

void RoomSlotView::OnEnable() {
    // OnDisable must remove the same object and method pair, or a slot enabled again would fire
    // twice per click.
    if (auto* b = _button.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind(this, &RoomSlotView::Click));
    if (auto* b = _roomIcon.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind(this, &RoomSlotView::Preview));
}

void RoomSlotView::OnDisable() {
    if (auto* b = _button.Get()) b->onClick.RemoveListener(engine::Delegate<void()>::Bind(this, &RoomSlotView::Click));
    if (auto* b = _roomIcon.Get()) b->onClick.RemoveListener(engine::Delegate<void()>::Bind(this, &RoomSlotView::Preview));
}

void RoomSlotView::Click() { ON_SLOT_CLICK.Invoke(_index, transform().position()); }
void RoomSlotView::Preview() { ON_SLOT_PREVIEW.Invoke(_index); }

void RoomSlotView::Initialize(engine::Sprite* icon, int index, int, float income) {
    if (auto* img = _icon.Get()) img->SetSprite(icon);
    // Both events send this number, so it has to match the option's place in the level's list.
    _index = index;
    if (auto* t = _txtIncome.Get()) t->SetText("x" + engine::Format::Float(income));
    // A refilled slot drops its old highlight; the picker marks the chosen one afterwards.
    ToggleSlotChosenView(false);
}

void RoomSlotView::ToggleSlotChosenView(bool on) {
    if (auto* o = _imgFrameHighlight.Get()) o->SetActive(on);
}

}  // namespace hospital

/*
 * Runs the room upgrade picker from ROOM_UPGRADE to the choice. OnRoomUpgrade fills the slots,
 * previews option 0, hides some camera layers and starts the room camera; a slot click leads
 * through Choose to ChooseOption, which saves, plays the effect and hides the picker. _open marks
 * the time between opening and Hide, and late or repeated calls stop at it.
 */
#include "game/upgrade/RoomUpgradeView.h"

#include "corelib/core/KEvent.h"
#include "engine/camera/Camera.h"
#include "game/ads/AdController.h"
#include "game/camera/CameraManager.h"
#include "game/common/EventsName.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/StatController.h"
#include "game/upgrade/RoomSlotView.h"
#include "game/upgrade/RoomUpgradeCheck.h"

namespace hospital {

namespace {
using RoomHandler = engine::Delegate<void(RoomUpgradeCheck*)>;
}

void RoomUpgradeView::Reflect(engine::TypeBuilder<RoomUpgradeView>& t) {
    t.Field("_slots", &RoomUpgradeView::_slots)
        .Field("_lvlText", &RoomUpgradeView::_lvlText)
        .Field("_upgradeEnabled", &RoomUpgradeView::_upgradeEnabled)
        .Field("_layersToHide", &RoomUpgradeView::_layersToHide)
        .Method("OnCloseButtonClick", &RoomUpgradeView::OnCloseButtonClick);
}

void RoomUpgradeView::Start() {
    // Without a StatController the upgrades count as enabled.
    const bool enabled = StatController::Instance() ? StatController::Instance()->GetUpgradeEnabledRemoteConfig() : true;
    if (auto* v = _upgradeEnabled.Get()) v->SetValue(enabled);
    if (auto* parent = object().transform().parent()) parent->object().SetActive(enabled);
}

void RoomUpgradeView::OnEnable() {
    nx::corelib::KEvent::AddListener(EventsName::ROOM_UPGRADE, RoomHandler::Bind(this, &RoomUpgradeView::OnRoomUpgrade));
}

void RoomUpgradeView::OnDisable() {
    nx::corelib::KEvent::RemoveListener(EventsName::ROOM_UPGRADE, RoomHandler::Bind(this, &RoomUpgradeView::OnRoomUpgrade));
}

void RoomUpgradeView::OnRoomUpgrade(RoomUpgradeCheck* room) {
    if (!room) return;
    _curRoomToUpgrade.Reset(room);
    _open = true;
    transform().SetLocalScale(glm::vec3(1.f));
    _levelData = room->GetUpgradeLevelData(room->Level());
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        auto* slot = _slots[i].Get();
        // A slot with no option at its index is neither filled nor shown.
        if (!slot || i >= _levelData.listOptions.size()) continue;
        const OptionData& o = _levelData.listOptions[i];
        slot->Initialize(o.icon.Get(), static_cast<int>(i), o.price, o.income);
        slot->ON_SLOT_CLICK.Add(engine::Delegate<void(int, glm::vec3)>::Bind(this, &RoomUpgradeView::Choose));
        slot->ON_SLOT_PREVIEW.Add(engine::Delegate<void(int)>::Bind(this, &RoomUpgradeView::Preview));
        slot->transform().SetLocalScale(glm::vec3(1.f));
    }
    // Needs the room set and the slots initialized, since it matches slots by index. It also
    // brings the room's meshes to the new level.
    Preview(0);
    // The text is one above the stored level: level 1 reads "LEVEL 2".
    if (auto* t = _lvlText.Get()) t->SetText("LEVEL " + std::to_string(room->Level() + 1));
    if (auto* cam = engine::Camera::main()) {
        // Remembers just the layers that were visible. With mask 1110 and layers 0011 it keeps
        // 0010 and the camera gets 1100, so Hide can restore 1110 without showing a layer that was
        // off before.
        _hiddenMask = cam->cullingMask() & _layersToHide;
        cam->SetCullingMask(cam->cullingMask() & ~_layersToHide);
    }
    // Marked before the camera starts, since the callback below clears the mark and may run at
    // once when there is no camera manager.
    room->SetExternalActionAvailability(true);
    // The room may be gone when the camera finishes, so the callback checks a Ref; control goes
    // back to the player either way.
    engine::Ref<RoomUpgradeCheck> ref(room);
    auto next = [ref] {
        if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
        if (ref) ref->UpdateNextZoneRequirement();
    };
    if (auto* cm = CameraManager::Instance()) cm->TriggerFirstSpawnERCam(room->RoomRootTransform(), next, true);
    else next();
}

void RoomUpgradeView::Preview(int index) {
    auto* room = _curRoomToUpgrade.Get();
    if (!room) return;
    // Changes the option in memory only; a preview that is never chosen is not saved.
    room->SetOption(index);
    room->UpdateVisuals();
    for (auto& slot : _slots)
        if (slot) slot->ToggleSlotChosenView(slot->Index() == index);
}

void RoomUpgradeView::Choose(int index, glm::vec3) {
    if (!_open) return;
    RoomSlotView* slot = index >= 0 && index < static_cast<int>(_slots.size()) ? _slots[static_cast<std::size_t>(index)].Get() : nullptr;
    if (slot && slot->IsPremium()) {
        auto* ads = AdController::Instance();
        engine::Ref<RoomUpgradeView> self(this);
        if (ads) {
            // The reward callback applies the chosen option with 5 stars, the other one falls back
            // to option 0 with 3. Both check that the view still exists, as the ad can outlast it.
            ads->GetUpgradeReward(AdController::Placement::RoomUpgradePremium, [self, index] { if (self) self->ChooseOption(index, 5); },
                                  "room_upgrade", [self] { if (self) self->ChooseOption(0, 3); });
            return;
        }
        // With no ad controller a premium slot gives the same fallback.
        ChooseOption(0, 3);
        return;
    }
    ChooseOption(index, 3);
}

void RoomUpgradeView::ChooseOption(int index, int stars) {
    auto* room = _curRoomToUpgrade.Get();
    // The ad may answer after the picker was closed, or a second time; neither may apply an
    // option.
    if (!room || !_open) return;
    Preview(index);
    // Saved before UnlockCheck, so an override of it sees the final option.
    room->SetOptionAndSave(index);
    room->UnlockCheck();
    nx::corelib::KEvent::Dispatch(EventsName::UPDATE_STAR, &room->transform(), stars);
    // The camera is held until the room's effect has played, then released.
    room->UpgradeCamera([] {
        if (auto* cm = CameraManager::Instance()) cm->TurnOffFirstSpawnCam();
    });
    Hide();
}

void RoomUpgradeView::Hide() {
    // Cleared first, so clicks arriving from here on are ignored.
    _open = false;
    if (auto* cam = engine::Camera::main()) cam->SetCullingMask(cam->cullingMask() | _hiddenMask);
    for (auto& slot : _slots) {
        if (!slot) continue;
        // Each opening adds these listeners again; left in place, one click would call Choose
        // several times.
        slot->ON_SLOT_CLICK.Remove(engine::Delegate<void(int, glm::vec3)>::Bind(this, &RoomUpgradeView::Choose));
        slot->ON_SLOT_PREVIEW.Remove(engine::Delegate<void(int)>::Bind(this, &RoomUpgradeView::Preview));
        slot->transform().SetLocalScale(glm::vec3(0.f));
    }
    // Scaled to zero rather than deactivated, because OnDisable would drop the ROOM_UPGRADE
    // listener and the picker could not open again.
    transform().SetLocalScale(glm::vec3(0.f));
}

void RoomUpgradeView::OnCloseButtonClick() {
    if (!_open) return;
    Hide();
    // Closing without a choice releases the held camera, whose end gives control back.
    if (auto* cm = CameraManager::Instance()) cm->TurnOffFirstSpawnCam();
}

}  // namespace hospital

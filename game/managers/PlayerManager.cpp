/*
 * Keeps the player's money, control lock, carried stack and attached bed. Awake loads the money,
 * later changes write it back, and payments return the part that could not be covered. Taking or
 * removing an item updates the stack list, index and cursor at once, while routines play the
 * movement over the next frames and hand delivered items to the pool. A wheeled bed stays with the
 * player from GetAttach until the delivery routine passes its patient to a ward bed, sends the bed
 * back and has control returned.
 */
#include "game/managers/PlayerManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "game/camera/CameraManager.h"
#include "game/emergency/AttachBed.h"
#include "game/emergency/ERManager.h"
#include "game/emergency/PatientER.h"
#include "game/managers/GameManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PoolManager.h"
#include "game/managers/SettingsManager.h"
#include "game/managers/StatController.h"
#include "game/player/PlayerControl.h"
#include "game/utilities/CustomLerp.h"
#include "game/zones/Bed.h"
#include "sdk/foundation/settings/BuildSetting.h"

namespace hospital {

// GiveBackControl has two overloads, so its bare address would be ambiguous; the cast picks the
// one without a delay.
void PlayerManager::Reflect(engine::TypeBuilder<PlayerManager>& t) {
    t.Field("_player", &PlayerManager::_player)
        .Field("_controlDetection", &PlayerManager::_controlDetection)
        .Field("PlayerMoveSpeed", &PlayerManager::PlayerMoveSpeed)
        .Field("BasePlayerTreatmentSpeedMultiplier", &PlayerManager::BasePlayerTreatmentSpeedMultiplier)
        .Field("NurseMoveSpeed", &PlayerManager::NurseMoveSpeed)
        .Field("_maxCount", &PlayerManager::_maxCount)
        .Field("_yOffset", &PlayerManager::_yOffset)
        .Field("_testingStartMoney", &PlayerManager::_testingStartMoney)
        .Method("MoneyCheat", &PlayerManager::MoneyCheat)
        .Method("TakeAwayControl", &PlayerManager::TakeAwayControl)
        .Method("GiveBackControl", static_cast<void (PlayerManager::*)()>(&PlayerManager::GiveBackControl));
}

void PlayerManager::Awake() {
    Singleton::Awake();
    if (IsDuplicate()) return;
    const auto stored = engine::Prefs::TypeOf(MONEY_KEY);
    // With no stored entry the player begins with _testingStartMoney. Nothing is written here; the
    // first change of money stores it.
    if (!stored) _totalMoney = static_cast<double>(_testingStartMoney);
    // A script or a tool may write whole money as an int; the game itself writes a double.
    else if (*stored == engine::PrefType::Int) _totalMoney = engine::Prefs::GetInt(MONEY_KEY, 0);
    else _totalMoney = engine::Prefs::GetDouble(MONEY_KEY, 0.0);
    // NaN or infinity would survive later additions and be saved again, and a NaN fails the
    // comparison in DecreaseMoney whatever the price.
    if (!std::isfinite(_totalMoney)) {
        engine::Log::Error("PlayerManager: stored \"Money\" is not a number; starting from 0");
        _totalMoney = 0.0;
    }
}

void PlayerManager::Start() { ApplyRemoteSpeeds(); }

void PlayerManager::ApplyRemoteSpeeds() {
    auto* stats = StatController::Instance();
    // A missing StatController counts as setting 1 for both speeds. Any value other than 1 or 2
    // leaves the fields as they were set. With an interaction multiplier of 2, setting 1 gives a
    // treatment multiplier of 1.7 and setting 2 gives 2.
    const int player = stats ? stats->GetPlayerSpeedRemoteConfig() : 1;
    const int nurse = stats ? stats->GetNurseSpeedRemoteConfig() : 1;
    const float interaction = GameManager::Instance() ? GameManager::Instance()->InteractionSpeedMultiplier() : 1.f;
    if (player == 2) {
        PlayerMoveSpeed = 4.8f;
        BasePlayerTreatmentSpeedMultiplier = interaction;
    } else if (player == 1) {
        PlayerMoveSpeed = 2.88f;
        BasePlayerTreatmentSpeedMultiplier = 0.85f * interaction;
    }
    if (nurse == 1) NurseMoveSpeed = 2.88f;
    else if (nurse == 2) NurseMoveSpeed = 4.8f;
}

void PlayerManager::Update() {
    // Checked each frame, so holding L keeps adding 1000, in development builds only.
    if (engine::Input::GetKey(engine::KeyCode::L) && Halvern::BuildSetting::IS_DEV()) IncreaseMoney(1000.0);
}

// ---- The player character ----

engine::Transform* PlayerManager::PlayerTransform() const { return _player ? &_player->transform() : nullptr; }
// Without a player character these questions answer false and the commands below do nothing, so
// callers need no check of their own.
bool PlayerManager::PlayerCanActivateZone() const { return _player && _player->CanActivateZone(); }
bool PlayerManager::IsPlayerMoving() const { return _player && _player->IsMoving(); }
bool PlayerManager::IsPlayerTreating() const { return _player && _player->IsTreatmentAnimPlaying(); }
void PlayerManager::PlayerResetStandTimer() {
    if (_player) _player->ResetStandTimer();
}
void PlayerManager::PlayerFinishTreatment() {
    if (_player) _player->FinishTreatment();
}
void PlayerManager::PlayerBoostSwitch(bool isBoostOn) {
    if (_player) _player->PlayerBoostSwitch(isBoostOn);
}

// ---- Control ----

void PlayerManager::TakeAwayControl() {
    // A flag, not a counter: one GiveBackControl ends the lock however many times control was
    // taken. The camera lock changes along with it.
    _canControl = false;
    if (auto* cameras = CameraManager::Instance()) cameras->SetControlLocked(true);
}

void PlayerManager::GiveBackControl() {
    _canControl = true;
    if (auto* cameras = CameraManager::Instance()) cameras->SetControlLocked(false);
}

// Returns at once; the control comes back from the routine after the delay, in seconds.
void PlayerManager::GiveBackControl(float delay) { StartRoutine(GiveBackControlLater(delay)); }

engine::Routine PlayerManager::GiveBackControlLater(float delay) {
    co_await engine::Seconds(delay);
    GiveBackControl();
}

// ---- Money ----

int PlayerManager::TotalMoney() const {
    // nearbyint rounds halves to even under the default rounding mode.
    double r = std::nearbyint(_totalMoney);
    // 2.5 gives 2 and 3.5 gives 4. The clamp has to come before the cast, because converting a
    // double outside the int range is undefined.
    return static_cast<int>(std::clamp(r, -2147483648.0, 2147483647.0));
}

void PlayerManager::SaveMoney() { engine::Prefs::SetDouble(MONEY_KEY, _totalMoney); }

void PlayerManager::IncreaseMoney(double amount) {
    _totalMoney += amount;
    SaveMoney();
}

// Adds money and stores the total together with the source's new value in one SetMany call,
// instead of saving the two separately.
void PlayerManager::IncreaseMoneyFrom(double amount, const std::string& sourceKey, int sourceValue) {
    _totalMoney += amount;
    engine::PrefEntry source;
    source.key = sourceKey;
    source.intValue = sourceValue;
    engine::PrefEntry money;
    money.key = MONEY_KEY;
    money.type = engine::PrefType::Float;
    money.doubleValue = _totalMoney;
    engine::Prefs::SetMany({source, money});
}

// Pays as much as the money covers and returns the rest: 100 held against a price of 130 leaves 0
// and returns 30. A fully covered price returns 0.
int PlayerManager::DecreaseMoney(int amount) {
    if (_totalMoney - amount >= 0.0) {
        _totalMoney -= amount;
        SaveMoney();
        return 0;
    }
    // Must be computed before the total is cleared. It uses the rounded total, so 99.6 held
    // against 100 counts as 100 and leaves 0 unpaid.
    const int unpaid = amount - TotalMoney();
    _totalMoney = 0.0;
    SaveMoney();
    return unpaid;
}

// Pays like DecreaseMoney, but the caller's entries and the new total go out in one SetMany call.
// This suits a purchase whose own progress has to be stored along with the payment.
int PlayerManager::DecreaseMoneyWith(int amount,
                                     const std::function<std::vector<engine::PrefEntry>(int unpaid)>& alsoWrite) {
    int unpaid = 0;
    if (_totalMoney - amount >= 0.0) {
        _totalMoney -= amount;
    } else {
        unpaid = amount - TotalMoney();
        _totalMoney = 0.0;
    }
    // The callback runs after the total has been reduced and gets the unpaid part, so it can build
    // its entries from what was really paid. An empty callback adds none.
    std::vector<engine::PrefEntry> entries = alsoWrite ? alsoWrite(unpaid) : std::vector<engine::PrefEntry>{};
    engine::PrefEntry money;
    money.key = MONEY_KEY;
    money.type = engine::PrefType::Float;
    money.doubleValue = _totalMoney;
    entries.push_back(money);
    engine::Prefs::SetMany(entries);
    return unpaid;
}

void PlayerManager::MoneyCheat() {
    if (Halvern::BuildSetting::IS_DEV()) IncreaseMoney(1000.0);
}

// ---- Carried stack ----

void PlayerManager::MoveCursor(float dy) {
    // The cursor is the point new items fly to. Callers move it one _yOffset per item, up when one
    // is taken and down when one leaves.
    if (!_player || !_player->StackSlotCursor()) return;
    auto* cursor = _player->StackSlotCursor();
    glm::vec3 p = cursor->localPosition();
    p.y += dy;
    cursor->SetLocalPosition(p);
}

void PlayerManager::GetStack(engine::Object& item) {
    if (!_canTakeStack) return;
    // Despite its name, StackFullCheck is used here as "there is room": false is the case that
    // refuses the item.
    if (!StackFullCheck()) {
        engine::Log::Warning("PlayerManager: the carried stack is full; '" + item.name() + "' was not taken");
        return;
    }
    StartRoutine(ItemToPlayer(engine::Ref<engine::Object>(&item)));
    // The item counts as carried from this moment, before it has landed. List, index and cursor
    // must change together here and in the Remove calls, or later items would land at the wrong
    // height.
    _stackList.emplace_back(&item);
    ++_stackIndex;
    MoveCursor(_yOffset);
}

void PlayerManager::RemoveTopStack(engine::Transform& target, std::function<void()> addDrugCallback) {
    if (_stackList.empty()) return;
    engine::Ref<engine::Object> item = _stackList.back();
    _stackList.pop_back();
    --_stackIndex;
    MoveCursor(-_yOffset);
    // If the item has gone, the stack is still corrected, but no flight starts and the callback
    // does not run.
    if (item) StartRoutine(TopItemToTarget(item, engine::Ref<engine::Transform>(&target), std::move(addDrugCallback)));
}

void PlayerManager::RemoveBottomStack(engine::Transform& target) {
    if (_stackList.empty()) return;
    // The items above the lowest one each drop by one step to close the gap. With _yOffset 0.3,
    // items at 0.6 and 0.9 end at 0.3 and 0.6.
    for (std::size_t i = 1; i < _stackList.size(); ++i) {
        if (!_stackList[i]) continue;
        auto& t = _stackList[i]->transform();
        t.SetLocalPosition(t.localPosition() - glm::vec3(0.f, _yOffset, 0.f));
    }
    engine::Ref<engine::Object> item = _stackList.front();
    _stackList.erase(_stackList.begin());
    --_stackIndex;
    MoveCursor(-_yOffset);
    if (item) StartRoutine(BottomItemToTarget(item, engine::Ref<engine::Transform>(&target)));
}

// Takes a given item out of any place in the stack. Items below it stay and those above drop one
// step. The item itself is neither moved nor returned to the pool; that is left to the caller.
void PlayerManager::RemoveStack(engine::Object& item) {
    auto it = std::find_if(_stackList.begin(), _stackList.end(),
                           [&](const engine::Ref<engine::Object>& o) { return o.Get() == &item; });
    if (it == _stackList.end()) {
        engine::Log::Warning("PlayerManager: '" + item.name() + "' is not on the carried stack");
        return;
    }
    for (auto above = it + 1; above != _stackList.end(); ++above) {
        if (!*above) continue;
        auto& t = (*above)->transform();
        t.SetLocalPosition(t.localPosition() - glm::vec3(0.f, _yOffset, 0.f));
    }
    _stackList.erase(it);
    --_stackIndex;
    MoveCursor(-_yOffset);
}

void PlayerManager::FinishTakeStack(engine::Object& item) {
    if (!_player || !_player->StackSlot()) return;
    // Once parented, the item moves with the player, and its local height is what the Remove calls
    // lower. The quaternion is the identity, since glm takes w first.
    item.transform().SetParent(_player->StackSlot(), true);
    item.transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

engine::Routine PlayerManager::ItemToPlayer(engine::Ref<engine::Object> item) {
    constexpr float kDuration = 0.2f;
    engine::Ref<engine::Transform> cursor(_player ? _player->StackSlotCursor() : nullptr);
    if (!item || !cursor) co_return;
    engine::Transform& t = item->transform();
    const glm::vec3 start = t.position();
    const glm::quat startRotation = t.rotation();
    const glm::vec3 apex = CustomLerp::GetMidPoint(start, cursor->position(), 5.f);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        // The item or the player can disappear during any wait, so both are checked after each
        // one, before t or the cursor is used.
        if (!item || !cursor) co_return;
        const float u = std::clamp(elapsed / kDuration, 0.f, 1.f);
        // The cursor is read anew each frame because the player may be walking; the item homes in
        // on where the cursor is now. At 0.1 s of the 0.2 s, u is 0.5.
        t.SetPosition(CustomLerp::QuadraticLerp(start, apex, cursor->position(), u));
        t.SetRotation(CustomLerp::Nlerp(startRotation, cursor->rotation(), u));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!item || !cursor) co_return;
    if (SettingsManager::HapticAllowed()) engine::Haptics::LightTap(0.1f);
    // The last frame of the loop still has u below 1, so the exact pose is set here before the
    // item is parented.
    t.SetPositionAndRotation(cursor->position(), cursor->rotation());
    FinishTakeStack(*item);
}

engine::Routine PlayerManager::TopItemToTarget(engine::Ref<engine::Object> item, engine::Ref<engine::Transform> target,
                                               std::function<void()> callback) {
    constexpr float kDuration = 0.25f;
    engine::Transform& t = item->transform();
    const glm::vec3 start = t.position();
    const glm::vec3 apex = CustomLerp::GetMidPoint(start, target ? target->position() : start, 10.f);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        // An item or target that disappears in flight ends the routine without running the
        // callback.
        if (!item || !target) co_return;
        t.SetPosition(CustomLerp::QuadraticLerp(start, apex, target->position(), elapsed / kDuration));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The callback runs on arrival, while the item is still out of the pool; afterwards the pool
    // may hand the object out again.
    if (callback) callback();
    if (item && PoolManager::Instance()) PoolManager::Instance()->ReturnObject(*item);
}

engine::Routine PlayerManager::BottomItemToTarget(engine::Ref<engine::Object> item, engine::Ref<engine::Transform> target) {
    constexpr float kDuration = 0.25f;
    engine::Transform& t = item->transform();
    const glm::vec3 start = t.position();
    const glm::vec3 startScale = t.localScale();
    const glm::vec3 apex = CustomLerp::GetMidPoint(start, target ? target->position() : start, 5.f);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        if (!item || !target) co_return;
        const float u = std::clamp(elapsed / kDuration, 0.f, 1.f);
        t.SetPosition(CustomLerp::QuadraticLerp(start, apex, target->position(), u));
        // Shrinks from full size towards a quarter: halfway through the flight the scale is 0.625
        // of the start.
        t.SetLocalScale(startScale + (startScale * 0.25f - startScale) * u);
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!item) co_return;
    if (PoolManager::Instance()) PoolManager::Instance()->ReturnObject(*item);
    // The pool reuses this object, so its size is restored; without this the next use would begin
    // at about a quarter of it.
    t.SetLocalScale(startScale);
}

// ---- Attached wheeled bed ----

void PlayerManager::GetAttach(engine::Object& bed) {
    // One bed at a time: a second request is ignored until RemoveAttach clears the flag.
    if (_hasAttachBed) return;
    auto* slot = _player ? _player->AttachSlot() : nullptr;
    if (!slot) {
        engine::Log::Warning("PlayerManager: the player has no attach slot; '" + bed.name() + "' was not attached");
        return;
    }
    _hasAttachBed = true;
    _attachBed.Reset(&bed);
    bed.transform().SetParent(slot, true);
    StartRoutine(SlideBedIntoPlace(engine::Ref<engine::Object>(&bed)));
    // _player needs no further check, since a non-null slot can only have come from it.
    if (auto* anim = _player->Anim()) anim->SetBool("hasAttachment", true);
}

engine::Routine PlayerManager::SlideBedIntoPlace(engine::Ref<engine::Object> bed) {
    constexpr float kDuration = 0.1f;
    engine::Transform& t = bed->transform();
    const glm::vec3 start = t.localPosition();
    const glm::quat startRotation = t.localRotation();
    const glm::quat identity(1.f, 0.f, 0.f, 0.f);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        if (!bed) co_return;
        const float u = std::clamp(elapsed / kDuration, 0.f, 1.f);
        // Works in the slot's local space, so the bed closes in on the slot even while the player
        // moves. At 0.05 s of 0.1 s half the offset remains.
        t.SetLocalPosition(start * (1.f - u));
        t.SetLocalRotation(CustomLerp::Nlerp(startRotation, identity, u));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!bed) co_return;
    // Removes the small offset left by the last frame, so the bed sits exactly on the slot.
    t.SetLocalPosition(glm::vec3(0.f));
    t.SetLocalRotation(identity);
}

// The bed is told to return while it is still known here, because RemoveAttach drops the
// reference. RemoveAttach runs even when no bed is left, which clears the flag and the animation.
void PlayerManager::ReturnBed() {
    if (auto* bed = _attachBed.Get())
        if (auto* attach = bed->GetComponent<hospital::AttachBed>()) attach->TriggerBedReturn();
    RemoveAttach();
}

void PlayerManager::TriggerAlignPlayerToDeliverZone(engine::Object& zone, bool isFirstPatient) {
    StartRoutine(AlignPlayerToDeliverZone(engine::Ref<engine::Object>(&zone), isFirstPatient));
}

// Slides the player onto the zone, then rolls the patient over to the ward bed. Each way out has
// to lead to control being returned, or the player would stay locked: the early exits do it
// directly, the others through done.
engine::Routine PlayerManager::AlignPlayerToDeliverZone(engine::Ref<engine::Object> zone, bool isFirstPatient) {
    constexpr float kDuration = 0.25f;
    engine::Transform* player = PlayerTransform();
    if (!player || !zone) {
        GiveBackControl();
        co_return;
    }
    const glm::vec3 start = player->position();
    const glm::quat startRotation = player->rotation();
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        if (!zone) break;
        const float u = std::clamp(elapsed / kDuration, 0.f, 1.f);
        player->SetPosition(start + (zone->transform().position() - start) * u);
        player->SetRotation(CustomLerp::Nlerp(startRotation, zone->transform().rotation(), u));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!zone) {
        GiveBackControl();
        co_return;
    }
    player->SetPositionAndRotation(zone->transform().position(), zone->transform().rotation());
    Bed* ward = zone->GetComponentInParent<Bed>();
    auto* patient = dynamic_cast<PatientER*>(_patientOnAttachBed.Get());
    // True for a first patient in any hospital but number 2, and also when there is no
    // LevelManager. In hospital 2 a first patient ends like an ordinary delivery.
    const bool unlockAfter = isFirstPatient && !(LevelManager::Instance() && LevelManager::Instance()->LevelIndex() == 2);
    // Handed to TransferBed, so it may run after this routine has finished. It therefore copies
    // unlockAfter; a reference to a local of the routine could dangle.
    auto done = [this, unlockAfter] {
        if (unlockAfter) StartRoutine(UnlockAfterFirstAmbulanceLater());
        else GiveBackControl(0.5f);
        ReturnBed();
    };
    // With no bed or patient to roll over there is no transfer to wait for, so done runs at once
    // to send the wheeled bed back and free the player.
    if (!ward || !patient || !ward->PatientStart()) {
        engine::Log::Warning("PlayerManager: the delivery zone '" + zone->name() + "' has no ward bed or no patient to roll over");
        done();
        co_return;
    }
    // The patient belongs to the ward bed from here on; the local pointer is enough for the two
    // calls below.
    _patientOnAttachBed.Reset();
    patient->SetBed(ward);
    patient->TransferBed(*ward->PatientStart(), done);
}

engine::Routine PlayerManager::UnlockAfterFirstAmbulanceLater() {
    co_await engine::Seconds(0.5f);
    // Control is not returned here when an ERManager takes over; without one this is the last
    // step, so it has to unlock the player itself.
    if (auto* er = ERManager::Instance()) er->UnlockAfterFirstAmbulance();
    else GiveBackControl();
}

// Clears the player's side only: reference, flag and animation. The bed's transform keeps its
// parent here.
void PlayerManager::RemoveAttach() {
    _attachBed.Reset();
    _hasAttachBed = false;
    if (_player && _player->Anim()) _player->Anim()->SetBool("hasAttachment", false);
}

}  // namespace hospital

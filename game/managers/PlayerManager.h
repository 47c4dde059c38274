#pragma once
// The player's manager: the money (one total for every hospital), the control lock, the items the
// player carries, the wheeled bed he may pull, and the speeds that remote configuration picks.
//
// Money is held and saved in double precision under "Money" at every change, so whole bills are
// never rounded away; TotalMoney rounds halves to even. DecreaseMoney never takes the total below
// 0 and returns the unpaid remainder instead. The money cheats (MoneyCheat, the L key) answer
// only in development builds.
//
// The carried stack never holds more than its maximum: GetStack refuses an item when it is full.
// Removing from an empty stack does nothing. The stack, the bed and the lock are not saved.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "game/common/Singleton.h"
#include "game/patients/PatientControl.h"
#include "game/player/PlayerControl.h"

namespace hospital {

class PatientControl;

class PlayerManager : public Singleton<PlayerManager> {
    ENGINE_TYPE(PlayerManager, Singleton<PlayerManager>, "hospital.PlayerManager")
public:
    static constexpr const char* MONEY_KEY = "Money";

    static void Reflect(engine::TypeBuilder<PlayerManager>& t);

    // ---- The player character ----
    PlayerControl* Player() const { return _player.Get(); }
    void SetPlayer(PlayerControl* player) { _player.Reset(player); }
    engine::Transform* PlayerTransform() const;
    bool PlayerCanActivateZone() const;
    bool IsPlayerMoving() const;
    bool IsPlayerTreating() const;
    void PlayerResetStandTimer();
    void PlayerFinishTreatment();
    void PlayerBoostSwitch(bool isBoostOn);

    // ---- Control ----
    bool CanControl() const { return _canControl; }
    bool IsControlling() const { return _controlDetection && _controlDetection->activeInHierarchy(); }
    void TakeAwayControl();
    void GiveBackControl();
    // After `delay` seconds of game time.
    void GiveBackControl(float delay);

    // ---- Money ----
    double Money() const { return _totalMoney; }
    // Rounded to the nearest integer, halves to even.
    int TotalMoney() const;
    void IncreaseMoney(double amount);
    // IncreaseMoney and an int key written in one commit: money moved from a saved store (a money
    // stack's worth) is never counted twice nor lost by a kill.
    void IncreaseMoneyFrom(double amount, const std::string& sourceKey, int sourceValue);
    // 0 when paid in full; otherwise the unpaid remainder (amount minus the money there was), and
    // the money becomes 0.
    int DecreaseMoney(int amount);
    // DecreaseMoney, with the entries made from its result written in the same commit as the
    // money: a pad's remaining price is never paid twice nor lost by a kill.
    int DecreaseMoneyWith(int amount, const std::function<std::vector<engine::PrefEntry>(int unpaid)>& alsoWrite);
    void MoneyCheat();

    // ---- Carried stack ----
    // True while there is room (the name is kept from the callers that read it so).
    bool StackFullCheck() const { return static_cast<int>(_stackList.size()) < _maxCount; }
    bool IsCarryingStack() const { return _stackIndex != 0; }
    bool CanTakeStack() const { return _canTakeStack; }
    int StackCount() const { return _stackIndex; }
    const std::vector<engine::Ref<engine::Object>>& StackList() const { return _stackList; }
    void GetStack(engine::Object& item);
    void RemoveTopStack(engine::Transform& target, std::function<void()> addDrugCallback = {});
    void RemoveBottomStack(engine::Transform& target);
    void RemoveStack(engine::Object& item);
    void FinishTakeStack(engine::Object& item);

    // ---- Attached wheeled bed ----
    engine::Object* AttachBed() const { return _attachBed.Get(); }
    bool HasAttachBed() const { return _hasAttachBed; }
    void GetAttach(engine::Object& bed);
    void RemoveAttach();
    void SetPatientOnAttachment(PatientControl* patient) { _patientOnAttachBed.Reset(patient); }
    PatientControl* PatientOnAttachBed() const { return _patientOnAttachBed.Get(); }
    // Control was taken away before: moves the doctor onto a ward bed's delivery zone and rolls the
    // attached patient onto that bed; then the wheeled bed goes home and control comes back.
    void TriggerAlignPlayerToDeliverZone(engine::Object& zone, bool isFirstPatient);
    // The attached wheeled bed rolls back to its frame.
    void ReturnBed();

    // ---- Fields other components write ----
    bool IsInBedZone = false;
    bool IsInUnlockZone = false;
    float PlayerMoveSpeed = 2.88f;                    // [Limit: > 0] [Units: m/s]
    float BasePlayerTreatmentSpeedMultiplier = 1.f;   // [Limit: >= 0]
    float PlayerTreatmentSpeedMultiplier = 1.f;       // [Limit: >= 0]
    float NurseMoveSpeed = 2.88f;                     // [Limit: > 0] [Units: m/s]

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine GiveBackControlLater(float delay);
    engine::Routine ItemToPlayer(engine::Ref<engine::Object> item);
    engine::Routine TopItemToTarget(engine::Ref<engine::Object> item, engine::Ref<engine::Transform> target,
                                    std::function<void()> callback);
    engine::Routine BottomItemToTarget(engine::Ref<engine::Object> item, engine::Ref<engine::Transform> target);
    engine::Routine SlideBedIntoPlace(engine::Ref<engine::Object> bed);
    engine::Routine AlignPlayerToDeliverZone(engine::Ref<engine::Object> zone, bool isFirstPatient);
    engine::Routine UnlockAfterFirstAmbulanceLater();
    void MoveCursor(float dy);
    void SaveMoney();
    void ApplyRemoteSpeeds();

    engine::Ref<PlayerControl> _player;
    bool _canControl = true;
    engine::Ref<engine::Object> _controlDetection;
    engine::Ref<engine::Object> _attachBed;
    bool _hasAttachBed = false;
    engine::Ref<PatientControl> _patientOnAttachBed;
    std::vector<engine::Ref<engine::Object>> _stackList;
    int _maxCount = 3;       // [Limit: >= 0] items
    int _stackIndex = 0;
    float _yOffset = 0.75f;  // [Units: m] height of one carried item
    bool _canTakeStack = true;
    double _totalMoney = 0.0;
    int _testingStartMoney = 0;  // money of a first run
};

}  // namespace hospital

/*
 * Puts out a hospital's start money and turns its collection into the first progression step.
 * Start meets one of three cases: no saved key (ProduceMoneyBegin lays out and saves the full
 * sum), a worth still left (only the bills are rebuilt), or nothing left (the stack counts as
 * collected at once). BeginStackAction ends a collection during play and shares OpenTheRoad with
 * Start, so a restart at the wrong moment cannot leave the first unlock closed.
 */
#include "game/zones/MoneyStackBegin.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "game/hud/ArrowManager.h"
#include "game/hud/UIManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/MoneyManager.h"
#include "game/managers/PoolManager.h"
#include "game/managers/StatController.h"
#include "game/unlock/ProgressionManager.h"

namespace hospital {

void MoneyStackBegin::Reflect(engine::TypeBuilder<MoneyStackBegin>& t) {
    t.Field("_firstUnlock", &MoneyStackBegin::_firstUnlock).Field("_firstObjectUnlockZone", &MoneyStackBegin::_firstObjectUnlockZone);
}

// The prefix keeps the start money of different hospitals apart; without a LevelManager the key is
// the bare suffix.
std::string MoneyStackBegin::StackKey() const {
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    return prefix + "BeginMoneyStack";
}

void MoneyStackBegin::Awake() { MoneyStack::Awake(); }

void MoneyStackBegin::PlaceBills(int count) {
    auto* pool = PoolManager::Instance();
    // A missing pool or a pool that returns no bill ends the placing early. NextSlot has to follow
    // each AddToStack, which does not move the slot itself; without it the bills would share one
    // position.
    for (int i = 0; i < count && pool; ++i) {
        engine::Object* bill = pool->GetObject(kBillPool);
        if (!bill) return;
        bill->transform().SetPosition(_nextSlot);
        AddToStack(*bill);
        NextSlot();
    }
}

void MoneyStackBegin::ProduceMoneyBegin(int billAmount) {
    if (billAmount <= 0) return;
    PlaceBills(billAmount);
    // The parameter counts bills, the field holds their worth: 20 bills at 5 each add 100.
    _moneyAmount += billAmount * (MoneyManager::Instance() ? MoneyManager::Instance()->MoneyPerBill() : 0);
    // Saved, so a restart in the middle of the collection does not pay the start money again.
    engine::Prefs::SetInt(_nameKey, _moneyAmount);
}

void MoneyStackBegin::Start() {
    if (engine::Prefs::HasKey(_nameKey)) {
        // Read when the stack woke: what was left of the start money.
        if (_moneyAmount <= 0) {
            _collected = true;
            // Killed between the last bill and the step it opens: the road still opens.
            if (auto* progression = ProgressionManager::Instance(); progression && progression->CurrentProgression() < 0) OpenTheRoad();
            // Leaves before the arrow and the onboarding line, as there is no money left to point
            // at.
            return;
        }
        const int perBill = MoneyManager::Instance() ? MoneyManager::Instance()->MoneyPerBill() : 0;
        // Rounds down but shows at least one bill: at 5 per bill, 23 left gives 4 bills, while 3
        // left would give 0 and is raised to 1, so the rest can still be picked up.
        PlaceBills(perBill > 0 ? std::max(_moneyAmount / perBill, 1) : 1);
    } else {
        ProduceMoneyBegin(MoneyManager::Instance() ? MoneyManager::Instance()->StartMoney() : 0);
    }
    if (auto* arrows = ArrowManager::Instance()) arrows->CreateImportantArrow(transform());
    if (auto* ui = UIManager::Instance()) ui->DisplayOnboardingText("Get the money");
}

void MoneyStackBegin::OpenTheRoad() {
    // The first unlock is revealed (its key written) before the progression counts the step.
    if (auto* first = _firstUnlock.Get()) first->SetActive(true);
    // A progression below 0 means this step is not counted yet; the test keeps a repeated call
    // from counting it twice.
    if (auto* progression = ProgressionManager::Instance(); progression && progression->CurrentProgression() < 0)
        progression->AddProgression(1);
}

void MoneyStackBegin::BeginStackAction() {
    _collected = true;
    OpenTheRoad();
    if (auto* arrows = ArrowManager::Instance()) {
        // The arrow at the money goes before the next one is made; without a next zone no
        // important arrow is put in its place.
        arrows->RemoveCurrentArrow();
        if (auto* next = _firstObjectUnlockZone.Get()) arrows->CreateImportantArrow(*next);
    }
    if (auto* ui = UIManager::Instance()) ui->DisplayOnboardingText("Unlock the reception desk");
    // Falls back to 0, which matches neither branch below, so no funnel events go out; the same
    // holds for hospitals other than 1 and 2.
    const int hospital = LevelManager::Instance() ? LevelManager::Instance()->LevelIndex() : 0;
    auto* stats = StatController::Instance();
    if (!stats) return;
    if (hospital == 1) {
        stats->SendFunnelStart("start");
        stats->SendStageStart(1002);
        stats->TutorialCustomEvent(1002, "start", hospital);
    } else if (hospital == 2) {
        stats->SendFunnelStart("start_level2");
        stats->SendStageStart(1018);
        stats->TutorialCustomEvent(1018, "start_level2", hospital);
    }
}

}  // namespace hospital

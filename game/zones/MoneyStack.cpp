/*
 * Keeps the worth of a pile apart from the bills that show it. ProduceMoney counts and saves the
 * worth first, then QueueBills and StartBatch launch a chain of FlyToStack routines, each bill
 * starting the next. PlayerTakesMoney runs the reverse chain of FlyToPlayer, and
 * BillLandedWithPlayer moves the worth over bill by bill. The flight counters tell when a
 * collection is over, so each routine must keep them in step with the bills it moves. Awake has to
 * set the key and the saved worth before a payment arrives.
 */
#include "game/zones/MoneyStack.h"

#include <algorithm>
#include <map>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "engine/io/Prefs.h"
#include "game/common/SFX.h"
#include "game/managers/AudioManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/MoneyManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/PoolManager.h"
#include "game/managers/SettingsManager.h"
#include "game/managers/StatController.h"
#include "game/managers/UpgradeManager.h"
#include "game/utilities/CustomLerp.h"

namespace hospital {

namespace {

// Maps each key to the stack that claimed it last; shared by the stacks so that a clash can be
// noticed.
struct StackKeys {
    std::map<std::string, engine::Ref<MoneyStack>> owners;
};

// Gives 0 without a money manager, so callers test it before dividing.
int MoneyPerBill() { return MoneyManager::Instance() ? MoneyManager::Instance()->MoneyPerBill() : 0; }

float NextDuration(float duration) {
    // Each flight is 5% shorter than the one before, 0.25 s then 0.2375 s, but does not shrink
    // below two frames. The inner min keeps the lower bound from passing the upper one, which
    // std::clamp does not allow.
    return std::clamp(duration * 0.95f, std::min(2.f * engine::Time::deltaTime(), duration), duration);
}

}  // namespace

void MoneyStack::Reflect(engine::TypeBuilder<MoneyStack>&) {}

void MoneyStack::Awake() {
    // The pile stays square to the parent's parent, whatever the parent's turn.
    if (auto* parent = transform().parent()) {
        // Only the turn about the vertical axis is undone: a parent turned 90 degrees has its
        // forward along x, so yaw is 90 degrees and the pile turns by -90.
        const glm::vec3 forward = parent->localRotation() * glm::vec3(0.f, 0.f, 1.f);
        const float yaw = std::atan2(forward.x, forward.z);
        transform().SetLocalRotation(glm::angleAxis(-yaw, glm::vec3(0.f, 1.f, 0.f)));
    }
    Stack::Awake();
    // The key is known from the wake step on, so a payment before the first frame is saved too.
    SetNameKey(StackKey());
    // Read with the key, before any payment can add to it; the bills show 0.1 s after start.
    _restoredWorth = std::max(engine::Prefs::GetInt(_nameKey, 0), 0);
    _moneyAmount = _restoredWorth;
}

std::string MoneyStack::StackKey() const {
    // Two owners with the same name in one level produce the same key, which SetNameKey reports.
    engine::Transform* owner = transform().parent() ? transform().parent()->parent() : nullptr;
    if (!owner) engine::Log::Warning("MoneyStack '" + object().name() + "' has no owner above its parent; its key uses its own name");
    const std::string prefix = LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
    return prefix + (owner ? owner->object().name() : object().name()) + "MoneyStack";
}

void MoneyStack::Start() {
    // Uses the worth read at wake, not _moneyAmount: a payment made in between has queued its own
    // bills and would be shown twice.
    if (_restoredWorth > 0) StartRoutine(RestoreLater(_restoredWorth));
}

void MoneyStack::OnDisable() {
    // Only going inactive stops the routines; left counted, their bills would hold back the
    // last-bill step and every later payment for good.
    if (object().activeInHierarchy()) return;
    auto* pool = PoolManager::Instance();
    for (auto& bill : _billsInAir)
        if (bill && pool) pool->ReturnObject(*bill);
    _billsInAir.clear();
    _moneyStackQueue.clear();
    _billToStack = _billsFlyingIn = _billsFlyingOut = 0;
    _moneyMovingToStack = false;
    _playMoneySFX = false;
    _flightsCut = true;
}

void MoneyStack::OnEnable() {
    // False on the first enabling, so the bills that Start restores are not queued here as well.
    if (!std::exchange(_flightsCut, false)) return;
    const int perBill = MoneyPerBill();
    const int missing = _moneyAmount - Count() * std::max(perBill, 0);
    // The last bill on the stack carries a remainder below one bill.
    if (missing <= 0 || (Count() > 0 && missing < perBill)) return;
    // With bills worth 10, a worth of 57 and 3 bills lying, 27 is missing and 2 bills fly; the
    // other 7 stays as the remainder.
    const int bills = std::min(perBill > 0 ? std::max(missing / perBill, 1) : 1, MAX_BILL - Count());
    QueueBills(bills, &transform());
}

void MoneyStack::SetNameKey(std::string key) {
    _nameKey = std::move(key);
    auto& owners = engine::Statics::Get<StackKeys>().owners;
    auto& current = owners[_nameKey];
    if (current && current.Get() != this) {
        engine::Log::Error("MoneyStack: '" + current->transform().Path() + "' and '" + transform().Path() +
                           "' both save their worth under '" + _nameKey + "'");
    }
    current.Reset(this);
}

engine::Routine MoneyStack::RestoreLater(int worth) {
    co_await engine::Seconds(0.1f);
    const int perBill = MoneyPerBill();
    // At 10 per bill, 57 shows 5 bills, 7 still shows 1, and 5000 stops at 120.
    const int bills = perBill > 0 ? std::clamp(worth / perBill, 1, MAX_BILL) : 1;
    QueueBills(bills, &transform());
}

void MoneyStack::ProduceMoney(int billAmount, engine::Transform& producer) {
    if (billAmount <= 0) return;
    // Counted and saved before a bill takes off, so a flight cut short loses nothing but the
    // picture.
    _moneyAmount += billAmount * MoneyPerBill();
    engine::Prefs::SetInt(_nameKey, _moneyAmount);
    QueueBills(billAmount, &producer);
}

int MoneyStack::QueuedBills() const {
    int n = 0;
    for (const auto& b : _moneyStackQueue) n += b.bills;
    return n;
}

void MoneyStack::QueueBills(int billAmount, engine::Transform* producer) {
    if (billAmount <= 0) return;
    if (_moneyMovingToStack) {
        // Payments made during a batch wait their turn; a producer gone by then is replaced by the
        // stack's own position.
        _moneyStackQueue.push_back(Batch{billAmount, engine::Ref<engine::Transform>(producer)});
        return;
    }
    StartBatch(billAmount, producer);
}

void MoneyStack::StartBatch(int billAmount, engine::Transform* producer) {
    // With 110 bills lying and 4 flying in there is room for 6, so a batch of 10 sends 6.
    const int room = MAX_BILL - (Count() + _billsFlyingIn);
    if (room <= 0) {
        // The worth stays saved; the stack fills again from it after the last bill is collected.
        _moneyMovingToStack = false;
        return;
    }
    _moneyMovingToStack = true;
    // Flights of an earlier batch may still be in the air; the new number stops them from
    // launching bills or closing this batch.
    ++_batch;
    _billToStack = std::min(room, billAmount);
    StartRoutine(FlyToStack(engine::Ref<engine::Transform>(producer ? producer : &transform()), 0.25f, _batch));
}

engine::Routine MoneyStack::FlyToStack(engine::Ref<engine::Transform> producer, float duration, int batch) {
    // The bill moves from waiting to flying before the first wait, so BillsFlyingIn keeps its
    // total and a collection cannot look finished in between.
    --_billToStack;
    ++_billsFlyingIn;
    engine::Object* bill = PoolManager::Instance() ? PoolManager::Instance()->GetObject(kBillPool) : nullptr;
    engine::Ref<engine::Object> billRef(bill);
    if (bill) _billsInAir.push_back(billRef);
    const glm::vec3 start = producer ? producer->position() : transform().position();
    // The slot is taken at take-off, because the next bill leaves while this one is still flying.
    const glm::vec3 end = _nextSlot;
    const glm::vec3 apex = CustomLerp::GetMidPoint(start, end, 1.f);
    NextSlot();
    bool startedNext = false;
    float elapsed = 0.f;
    while (elapsed < duration) {
        const float u = std::clamp(elapsed / duration, 0.f, 1.f);
        if (billRef) billRef->transform().SetPosition(CustomLerp::QuadraticLerp(start, apex, end, u));
        // Half the duration read as seconds, not the halfway mark: the chain overlaps early.
        if (batch == _batch && _billToStack > 0 && !startedNext && u >= duration * 0.5f) {
            startedNext = true;
            StartRoutine(FlyToStack(producer, NextDuration(duration), batch));
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    --_billsFlyingIn;
    // Taken off the air list before it is stacked, or OnDisable would return a bill lying on the
    // pile to the pool.
    Landed(billRef);
    if (billRef) {
        billRef->transform().SetPosition(end);
        AddToStack(*billRef);
    }
    if (batch != _batch) co_return;
    if (_billToStack == 0) {
        _moneyMovingToStack = false;
        // StartBatch leaves the flag false when the stack is full, so the loop goes on and drops
        // the waiting batches; their worth is already saved.
        while (!_moneyMovingToStack && !_moneyStackQueue.empty()) {
            Batch next = std::move(_moneyStackQueue.front());
            _moneyStackQueue.pop_front();
            StartBatch(next.bills, next.producer.Get());
        }
    } else if (!startedNext) {
        // A long frame can end the flight before the hand-over point is seen; the chain then
        // continues from the landing.
        StartRoutine(FlyToStack(producer, NextDuration(duration), batch));
    }
}

void MoneyStack::Landed(const engine::Ref<engine::Object>& bill) {
    std::erase_if(_billsInAir, [&](const engine::Ref<engine::Object>& b) { return !b || b.Get() == bill.Get(); });
}

void MoneyStack::AddToStack(engine::Object& obj) { Stack::AddToStack(obj); }

void MoneyStack::PlayerTakesMoney() {
    if (Count() == 0) return;
    // The sound plays once per collection; the flag is cleared when the last bill lands.
    if (!_playMoneySFX) {
        if (auto* audio = AudioManager::Instance()) audio->PlayMoneyFlySFX();
        _playMoneySFX = true;
    }
    int chains = 0;
    do {
        StartChainToPlayer();
        // One chain starts per call, and a second one if at least 100 bills remain after the
        // first, since 1 < 100 / 50.
        ++chains;
    } while (Count() > 0 && chains < Count() / 50);
}

void MoneyStack::StartChainToPlayer() { StartRoutine(FlyToPlayer(0.25f)); }

engine::Routine MoneyStack::FlyToPlayer(float duration) {
    auto* pm = PlayerManager::Instance();
    engine::Transform* player = pm ? pm->PlayerTransform() : nullptr;
    // Leaves before a counter changes, so an empty stack or a missing player needs no undoing.
    if (!player || Count() == 0) co_return;
    engine::Ref<engine::Transform> target(player);
    engine::Ref<engine::Object> bill(TakeTopStack());
    if (bill) _billsInAir.push_back(bill);
    ++_billsFlyingOut;
    const glm::vec3 start = transform().position();
    const glm::vec3 apex = CustomLerp::GetMidPoint(start, player->position(), 15.f);
    glm::vec3 end = player->position() + glm::vec3(0.f, 1.8f, 0.f);
    bool startedNext = false;
    float elapsed = 0.f;
    while (elapsed < duration) {
        // The end point follows the walking player while the apex stays fixed; if he is gone, the
        // last known point is kept.
        if (target) end = target->position() + glm::vec3(0.f, 1.8f, 0.f);
        const float u = std::clamp(elapsed / duration, 0.f, 1.f);
        if (bill) bill->transform().SetPosition(CustomLerp::QuadraticLerp(start, apex, end, u));
        // At 0.25 s the next bill leaves once u reaches 0.125, about 0.03 s into the flight.
        if (Count() > 0 && !startedNext && u >= duration * 0.5f) {
            startedNext = true;
            StartRoutine(FlyToPlayer(NextDuration(duration)));
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    Landed(bill);
    if (bill) {
        bill->transform().SetPosition(end);
        if (PoolManager::Instance()) PoolManager::Instance()->ReturnObject(*bill);
    }
    // Lowered before the call below, so the last bill does not count itself as still flying.
    --_billsFlyingOut;
    BillLandedWithPlayer();
}

void MoneyStack::BillLandedWithPlayer() {
    const int perBill = MoneyPerBill();
    // Bills waiting in the queue count too, so a payment on its way keeps the collection open.
    const bool last = Count() + BillsFlyingIn() + _billsFlyingOut == 0;
    bool refill = false;
    int pay;
    if (!last) {
        pay = std::min(perBill, _moneyAmount);
    } else if (perBill > 0 && _moneyAmount - perBill >= perBill) {
        pay = perBill;
        refill = true;
    } else {
        pay = _moneyAmount;  // the last bill carries the remainder
    }
    pay = std::max(pay, 0);
    _moneyAmount -= pay;
    _moneyCollected += pay;
    const float income = UpgradeManager::Instance() ? UpgradeManager::Instance()->IncomeMultiplier() : 1.f;
    // The income multiplier raises only what the player gets: a pay of 10 at 1.5 gives him 15,
    // while the stack and the pickup report count 10. The reduced worth goes along with its key.
    if (auto* pm = PlayerManager::Instance()) pm->IncreaseMoneyFrom(static_cast<double>(pay) * income, _nameKey, _moneyAmount);
    else engine::Prefs::SetInt(_nameKey, _moneyAmount);
    if (SettingsManager::HapticAllowed()) engine::Haptics::LightTap(0.1f);

    if (refill) {
        // Returns before the closing steps, so the refilled bills belong to the same collection.
        QueueBills(std::min(MAX_BILL, _moneyAmount / perBill), &transform());
        return;
    }
    if (!last) return;
    _playMoneySFX = false;
    if (auto* audio = AudioManager::Instance()) audio->PlayMoneySFX(SFX::MONEY_FLY_FINISH);
    BeginStackAction();
    // Emptied as it is read, so the next collection counts from 0.
    const int collected = std::exchange(_moneyCollected, 0);
    if (auto* stats = StatController::Instance()) stats->EarnCustomEvent(1, collected, "pickup");
}

}  // namespace hospital

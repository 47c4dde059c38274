#pragma once
// A pile of bills beside a bed, desk or counter. Payments fly in bill by bill from the payer;
// when the player stands in the stack's money zone the bills fly to him, and each bill that lands
// moves its worth from the stack to the player's money in one commit.
//
// The stack's worth is saved under its key (hospital prefix + the name of the stack's parent's
// parent + "MoneyStack") at every payment and as each bill lands, so a restart never pays a bill
// twice nor loses one. At most MAX_BILL bills lie on the stack or fly into it; worth beyond them
// stays saved, and when the last bill lands the stack fills again from it. A restore shows the
// saved worth as whole bills (at least one) and keeps the remainder: the last bill pays what is
// left. The last-bill step runs only when no bill lies on the stack or flies in or out. A chain of
// flights to the player, once started, runs until the stack is empty; its one pickup report, sent
// when the last bill lands, carries the worth of every bill of that collection. A payment
// of 0 bills or fewer does nothing. Going inactive cuts every flight: the bills in the air go back
// to their pool unpaid and the stack shows their saved worth again when it is next active. Two live stacks saving under one key are reported once when
// the second one starts.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/zones/Stack.h"

namespace hospital {

class MoneyStack : public Stack {
    ENGINE_TYPE(MoneyStack, Stack, "hospital.MoneyStack")
public:
    static constexpr int MAX_BILL = 120;
    static constexpr const char* kBillPool = "Money";

    static void Reflect(engine::TypeBuilder<MoneyStack>& t);

    // Adds billAmount bills' worth and flies the bills from the producer's position.
    void ProduceMoney(int billAmount, engine::Transform& producer);
    // Starts flights of bills to the player; the money zone calls it every frame he is inside.
    void PlayerTakesMoney();
    // Runs when the last bill of a collection lands with the player.
    virtual void BeginStackAction() {}
    void AddToStack(engine::Object& obj) override;

    int MoneyAmount() const { return _moneyAmount; }
    const std::string& NameKey() const { return _nameKey; }
    int BillsFlyingIn() const { return _billsFlyingIn + _billToStack + QueuedBills(); }
    int BillsFlyingOut() const { return _billsFlyingOut; }
    bool IsMoneyMovingToStack() const { return _moneyMovingToStack; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The key this stack saves its worth under: hospital prefix + owner's name + "MoneyStack".
    virtual std::string StackKey() const;
    // The key and its collision check (set when the stack wakes).
    void SetNameKey(std::string key);
    // Bills whose worth is already counted, flown in from the producer.
    void QueueBills(int billAmount, engine::Transform* producer);

    bool _playMoneySFX = false;
    int _moneyCollected = 0;  // worth landed with the player in the running collection
    int _moneyAmount = 0;
    std::string _nameKey;

private:
    struct Batch {
        int bills = 0;
        engine::Ref<engine::Transform> producer;
    };
    int QueuedBills() const;
    void StartBatch(int billAmount, engine::Transform* producer);
    void StartChainToPlayer();
    void BillLandedWithPlayer();
    void Landed(const engine::Ref<engine::Object>& bill);
    engine::Routine RestoreLater(int worth);
    engine::Routine FlyToStack(engine::Ref<engine::Transform> producer, float duration, int batch);
    engine::Routine FlyToPlayer(float duration);

    bool _moneyMovingToStack = false;
    bool _flightsCut = false;  // going inactive stopped the flights; their worth is still saved
    std::vector<engine::Ref<engine::Object>> _billsInAir;
    std::deque<Batch> _moneyStackQueue;
    int _billToStack = 0;
    int _billsFlyingIn = 0;
    int _billsFlyingOut = 0;
    int _batch = 0;
    int _restoredWorth = 0;
};

}  // namespace hospital

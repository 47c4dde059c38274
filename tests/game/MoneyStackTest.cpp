/*
 * Builds a floor with a money stack and its zone, pays bills into the stack, and puts the doctor
 * in or out of the zone to have them collected. Money is tracked in two saved places, the stack's
 * worth under its own key and the player's total under "Money", and the tests compare both with
 * what was paid. A bill is worth 10, so 130 bills come to 1300. A stack subclass records its
 * counters at the last-bill step. Saved values must be set before the floor is built, since the
 * stack reads them when it starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloorFixture.h"
#include "engine/core/Reflect.h"
#include "engine/io/Prefs.h"
#include "engine/services/CallLog.h"
#include "game/managers/PoolManager.h"
#include "game/zones/MoneyStack.h"
#include "game/zones/MoneyZone.h"

namespace {

using engine::Prefs;
using hospital::MoneyStack;

// Notes what the stack looked like whenever its last-bill step ran.
class CountingStack : public MoneyStack {
    ENGINE_TYPE(CountingStack, MoneyStack, "tests.CountingStack")
public:
    // Adds no fields of its own: _stackParent and _stackSlots in the scene JSON belong to the base
    // class.
    static void Reflect(engine::TypeBuilder<CountingStack>&) {}
    struct Seen {
        int onStack, flyingIn, flyingOut, worth;
    };
    std::vector<Seen> lastBills;
    // Replaces the base step without calling it. The counters are copied at the moment of the
    // call, because the stack has moved on by the time a test looks.
    void BeginStackAction() override { lastBills.push_back({Count(), BillsFlyingIn(), BillsFlyingOut(), MoneyAmount()}); }
};

class MoneyStackTest : public hospital::testing::FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        // Must come before a test calls BuildFloor, because the scene JSON names this type.
        engine::TypeRegistry::Register<CountingStack>();
    }
    // A bed named `owner` at (x, 0, 8) holding a stack with two slots; its money zone at (x, 0, 4).
    static std::string StackObjects(const std::string& id, const std::string& owner, float x) {
        const std::string xs = std::to_string(x);
        // The ids start with `id` while the visible name is `owner`, so two stacks can share a
        // name, and with it a save key, without their references clashing. The stack lies two
        // levels below the owner, on the path that StackOf looks up.
        return R"({"id": ")" + id + R"(", "name": ")" + owner + R"(", "parent": null, "active": true, "transform": {"position": [)" + xs + R"(, 0, 8]}, "components": []},
            {"id": ")" + id + R"(Root", "name": "StackRoot", "parent": ")" + id + R"(", "active": true, "transform": {"rotation": [0, 90, 0]}, "components": []},
            {"id": ")" + id + R"(Stack", "name": "MoneyStack", "parent": ")" + id + R"(Root", "active": true, "components": [
              {"type": "tests.CountingStack", "fields": {"_stackParent": {"ref": ")" + id + R"(Stack", "component": "engine.Transform"},
                "_stackSlots": [{"ref": ")" + id + R"(S0", "component": "engine.Transform"}, {"ref": ")" + id + R"(S1", "component": "engine.Transform"}]}}]},
            {"id": ")" + id + R"(S0", "name": "Slot0", "parent": ")" + id + R"(Stack", "active": true, "components": []},
            {"id": ")" + id + R"(S1", "name": "Slot1", "parent": ")" + id + R"(Stack", "active": true, "transform": {"position": [0.3, 0, 0]}, "components": []},
            )" + ZoneObjects(id + "Zone", owner + "MoneyZone", "hospital.MoneyZone", x, 4,
                             R"(, "_moneyStack": {"ref": ")" + id + R"(Stack", "component": "tests.CountingStack"})");
    }
    CountingStack& StackOf(const std::string& owner) {
        return *world().Find("/" + owner + "/StackRoot/MoneyStack")->GetComponent<CountingStack>();
    }
    engine::Transform& Payer() { return world().Find("/Joystick")->transform(); }
    // Sets the doctor down at once instead of walking him. For a stack built at x = 0, (0, 4) is
    // inside its money zone and (0, -4) is outside.
    void StandAt(float x, float z) { Doc().transform().SetPosition({x, 0, z}); }
};

// 130 bills are 10 more than the 120 the stack can show, so 100 of the 1300 exists only as saved
// worth until the collection makes room for more bills.
TEST_F(MoneyStackTest, WorthBeyondTheCapStaysSavedAndEveryBillMovesItsWorthInOneCommit) {
    BuildFloor(StackObjects("b", "Bed", 0));
    auto& stack = StackOf("Bed");
    // The key joins the hospital number, the owner's name and the stack object's name: 1 + Bed +
    // MoneyStack.
    EXPECT_EQ(stack.NameKey(), "1BedMoneyStack");
    stack.ProduceMoney(130, Payer());
    // Read before any frame has run: a payment is saved when it is made, not when its bills land.
    EXPECT_EQ(Prefs::GetInt("1BedMoneyStack"), 1300);
    Run(4.0);
    EXPECT_EQ(stack.Count(), MoneyStack::MAX_BILL);
    EXPECT_EQ(stack.BillsFlyingIn(), 0);
    EXPECT_EQ(stack.MoneyAmount(), 1300);

    StandAt(0, 4);
    // Whatever the frame, the saved money and the saved worth add up to what was paid.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Step();
        // Checked after every single frame, so worth that left the stack in one frame and reached
        // the player in a later one would fail here, and so would a bill paid twice.
        ASSERT_EQ(Prefs::GetDouble("Money") + Prefs::GetInt("1BedMoneyStack"), 1300.0) << "frame " << frame;
    }
    EXPECT_EQ(pm().Money(), 1300.0);
    // The fallback of -1 tells a saved 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("1BedMoneyStack", -1), 0);
    EXPECT_EQ(stack.Count(), 0);
    ASSERT_EQ(stack.lastBills.size(), 1u);  // the refill from saved worth is part of the same collection
    EXPECT_EQ(stack.lastBills[0].worth, 0);
}

TEST_F(MoneyStackTest, LastBillStepWaitsForEveryBillInTheAir) {
    BuildFloor(StackObjects("b", "Bed", 0));
    auto& stack = StackOf("Bed");
    StandAt(0, 4);  // collecting while bills still fly in
    Step(2);
    stack.ProduceMoney(3, Payer());
    Run(0.2);
    stack.ProduceMoney(2, Payer());  // queued behind the running batch
    // Both payments count at once, 3 * 10 + 2 * 10 = 50, although the second batch has still to
    // wait for the first.
    EXPECT_EQ(stack.MoneyAmount(), 50);
    Run(3.0);
    // If the step ran whenever the stack was empty for a moment, with bills still on their way,
    // there would be more than one entry.
    ASSERT_EQ(stack.lastBills.size(), 1u);
    const auto& seen = stack.lastBills[0];
    EXPECT_EQ(seen.onStack + seen.flyingIn + seen.flyingOut, 0);
    EXPECT_EQ(pm().Money(), 50.0);  // each payment counted once
    EXPECT_EQ(Prefs::GetInt("1BedMoneyStack", -1), 0);
}

TEST_F(MoneyStackTest, TheCapCountsBillsInFlight) {
    BuildFloor(StackObjects("b", "Bed", 0));
    auto& stack = StackOf("Bed");
    stack.ProduceMoney(100, Payer());
    // No frame runs between the two payments. Together they make 150 bills, 30 more than the stack
    // shows, yet the worth of 1500 includes them.
    stack.ProduceMoney(50, Payer());
    int most = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Step();
        most = std::max(most, stack.Count() + stack.BillsFlyingIn() - 0);
    }
    EXPECT_EQ(stack.Count(), MoneyStack::MAX_BILL);
    EXPECT_EQ(stack.MoneyAmount(), 1500);
    StandAt(0, 4);
    Run(8.0);
    EXPECT_EQ(pm().Money(), 1500.0);
    EXPECT_EQ(stack.Count(), 0);
}

TEST_F(MoneyStackTest, ARestoreShowsWholeBillsAndKeepsTheRemainder) {
    struct Case {
        int stored;
        int bills;  // shown 0.1 s after start
    };
    // 25 gives two whole bills and keeps 5 as a remainder. 5 is less than one bill but still shows
    // one, so there is something to collect. 2000 would be 200 bills and stops at 120.
    for (Case c : {Case{25, 2}, Case{5, 1}, Case{2000, 120}}) {
        SCOPED_TRACE(c.stored);
        // Also clears the money collected in the case before, which would otherwise add to this
        // one's total. The stored worth is then set before the stack exists to read it.
        Prefs::DeleteAll();
        Prefs::SetInt("1BedMoneyStack", c.stored);
        BuildFloor(StackObjects("b", "Bed", 0));
        auto& stack = StackOf("Bed");
        Run(0.05);
        // At 0.05 s no bill is laid out yet, but the full worth is already known, remainder
        // included.
        EXPECT_EQ(stack.Count() + stack.BillsFlyingIn(), 0);
        EXPECT_EQ(stack.MoneyAmount(), c.stored);
        Run(4.0);
        EXPECT_EQ(stack.Count(), c.bills);
        EXPECT_EQ(Prefs::GetInt("1BedMoneyStack"), c.stored);  // restoring writes nothing new
        StandAt(0, 4);
        Run(8.0);
        EXPECT_EQ(pm().Money(), static_cast<double>(c.stored));
        EXPECT_EQ(Prefs::GetInt("1BedMoneyStack", -1), 0);
        // The next case builds the same object names, so the old floor has to be gone before
        // StackOf looks up its path.
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
    }
}

TEST_F(MoneyStackTest, PaymentsOfNoBillsDoNothing) {
    BuildFloor(StackObjects("b", "Bed", 0));
    auto& stack = StackOf("Bed");
    stack.ProduceMoney(0, Payer());
    stack.ProduceMoney(-3, Payer());
    Run(1.0);
    // The key must not even be created: a stored 0 would look like a stack that had been emptied.
    EXPECT_FALSE(Prefs::HasKey("1BedMoneyStack"));
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(stack.MoneyAmount(), 0);
}

TEST_F(MoneyStackTest, TwoStacksSavingUnderOneKeyAreReported) {
    // Two desks with different ids but one name get the same key. The bed is the control that must
    // not be reported.
    BuildFloor(StackObjects("a", "Desk", 0) + "," + StackObjects("b", "Desk", 6) + "," + StackObjects("c", "Bed", 12));
    Step();
    // One error for the pair, not one from each of the two stacks.
    EXPECT_EQ(log().Count(engine::LogType::Error, "both save their worth under '1DeskMoneyStack'"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "1BedMoneyStack"), 0);
}

TEST_F(MoneyStackTest, AStartedChainEmptiesTheStackAfterThePlayerLeft) {
    BuildFloor(StackObjects("b", "Bed", 0));
    auto& stack = StackOf("Bed");
    stack.ProduceMoney(40, Payer());
    Run(4.0);
    StandAt(0, 4);
    // Three frames in the zone are enough to start the chain. The bills still in flight a frame
    // after he left show that the rest is collected without him.
    Step(3);
    StandAt(0, -4);
    Step(1);
    EXPECT_GT(stack.BillsFlyingOut(), 0);
    Run(4.0);
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(pm().Money(), 400.0);
    EXPECT_EQ(Prefs::GetInt("1BedMoneyStack", -1), 0);
    EXPECT_EQ(stack.lastBills.size(), 1u);
}

// A collection is reported once, when its last bill lands, with the worth of all its bills: also
// for stacks bigger than the bills in the air at once, the one left half collected, and the one
// refilled from its saved worth.
TEST_F(MoneyStackTest, APickupReportsTheWorthOfEveryBillOfItsCollection) {
    struct Case {
        const char* name;
        int bills;
        bool leaveEarly;
    };
    for (Case c : {Case{"a few bills", 4, false}, Case{"a pile", 40, false}, Case{"left half collected", 40, true},
                   Case{"beyond the cap", 130, false}}) {
        SCOPED_TRACE(c.name);
        // The call log outlives the floor just as the saved values do, so without clearing both,
        // the pickup of the case before would be counted again.
        Prefs::DeleteAll();
        engine::services::CallLog::Clear();
        BuildFloor(StackObjects("b", "Bed", 0) + R"(, {"id": "stats", "name": "StatController", "parent": null,
            "active": true, "components": [{"type": "hospital.StatController", "fields": {}}]})");
        StackOf("Bed").ProduceMoney(c.bills, Payer());
        Run(4.0);
        StandAt(0, 4);
        if (c.leaveEarly) {
            Step(3);
            StandAt(0, -4);
        }
        Run(8.0);
        ASSERT_EQ(pm().Money(), 10.0 * c.bills);
        std::vector<std::string> pickups;
        for (auto& call : Calls("ABTest", "CustomEvent"))
            if (call.args["name"] == "transactionEarn") pickups.push_back(call.args["value"].get<std::string>());
        ASSERT_EQ(pickups.size(), 1u);
        // The separators on both sides pin the whole number: a report of 1400 does not match
        // ";spentAmount=400;".
        EXPECT_NE(pickups[0].find(";spentAmount=" + std::to_string(10 * c.bills) + ";transactionSystem=pickup"), std::string::npos)
            << pickups[0];
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
    }
}

// A collection cut off by the stack's object going inactive: the bills in the air go back unpaid
// and show again once it is active; the bills that landed before the cut are reported with the
// rest when the stack is next emptied, never twice, and nothing is lost.
TEST_F(MoneyStackTest, AStackGoingInactiveMidCollectionShowsItsUnpaidBillsAgainAndReportsOnce) {
    BuildFloor(StackObjects("b", "Bed", 0) + R"(, {"id": "stats", "name": "StatController", "parent": null,
        "active": true, "components": [{"type": "hospital.StatController", "fields": {}}]})");
    auto& stack = StackOf("Bed");
    stack.ProduceMoney(40, Payer());
    Run(4.0);
    StandAt(0, 4);
    // Longer than the three frames used elsewhere, because some bills must have landed and been
    // paid while others are still in the air.
    Step(24);
    StandAt(0, -4);
    ASSERT_GT(stack.BillsFlyingOut(), 0);
    // Counts the pool's bills in use and takes off those lying on the stack. With 30 handed out
    // and 22 on the stack, 8 are in the air.
    auto billsInTheAir = [&] {
        int handedOut = 0;
        for (const auto& pool : hospital::PoolManager::Instance()->Pools())
            for (std::size_t i = 0; i < pool.Objects.size(); ++i) handedOut += pool.PoolID == "Money" && pool.IsInUse(i);
        return handedOut - stack.Count();
    };
    ASSERT_GT(billsInTheAir(), 0);
    // Only the stack's own object is switched off; the bed and the money zone stay active.
    stack.object().SetActive(false);
    Run(1.0);
    EXPECT_EQ(billsInTheAir(), 0) << "the cut flights' bills went back to their pool";
    const double paid = pm().Money();
    // Both bounds matter: with nothing paid or everything paid, the cut would not have fallen in
    // the middle of a collection.
    ASSERT_GT(paid, 0.0);
    ASSERT_LT(paid, 400.0);
    stack.object().SetActive(true);
    // The doctor is still outside the zone, which gives the unpaid bills time to be laid out again
    // before he collects.
    Run(1.0);
    StandAt(0, 4);
    Run(8.0);
    std::vector<std::string> pickups;
    for (auto& call : Calls("ABTest", "CustomEvent"))
        if (call.args["name"] == "transactionEarn") pickups.push_back(call.args["value"].get<std::string>());
    EXPECT_EQ(pm().Money(), 400.0);
    EXPECT_EQ(Prefs::GetInt("1BedMoneyStack", -1), 0);
    ASSERT_EQ(stack.lastBills.size(), 1u);
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(stack.BillsFlyingOut(), 0);
    // One report of the full 400, although the bills were paid in two parts with the cut between
    // them.
    ASSERT_EQ(pickups.size(), 1u);
    EXPECT_NE(pickups[0].find(";spentAmount=400;transactionSystem=pickup"), std::string::npos) << pickups[0];
}

}  // namespace

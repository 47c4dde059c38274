/*
 * Tests three pieces of pool code: the generic PoolBase with plain items, the ObjectPool that
 * copies an engine component, and the SimpleResourcePool that loads assets by path. For PoolBase,
 * the pool and its items write their hook calls into one shared trace and consult one shared
 * Faults record, so a test can check both the order of calls and the state left by a throwing
 * hook. The fixture owns the items, and a pool sees them through raw pointers, so an item that was
 * given up can still be inspected. ExpectWhole then compares the pool's two lists with what the
 * items say of themselves. The component tests run in an engine world instead, where a destroyed
 * object goes away with the next Step.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineRegistration.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "sdk/foundation/pool/ObjectPool.h"
#include "sdk/foundation/pool/PoolBase.h"
#include "sdk/foundation/pool/SimpleResourcePool.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using Halvern::IPoolBase;
using Halvern::IPoolObject;
using Halvern::PoolBase;

// Which hooks throw; shared by a pool and its items.
struct Faults {
    // Read at the moment a hook runs, so a test can build its pool undisturbed and arm a flag
    // afterwards. Every hook writes its trace line before it throws, which keeps a failing call
    // visible in the trace.
    bool poolGet = false, poolReturn = false, itemReturn = false, terminator = false, poolTerminate = false;
    // Compared with the size of the store, so it counts over all pools that share the store. The
    // default -1 matches no size.
    int generatorThrowsAt = -1;  // the n-th generation (0-based) throws
};

// Holds references to the trace and the faults of the fixture, so whatever an item records lands
// in the same sequence as the records of its pool.
struct Item : IPoolObject {
    explicit Item(int id, std::vector<std::string>& trace, Faults& faults) : id(id), trace(trace), faults(faults) {}
    // A null pool means that the item was given up. The two cases get different trace names, so a
    // test can tell gaining an owner from losing one.
    void SetOwnPool(IPoolBase* pool) override {
        own = pool;
        trace.push_back(Name(pool ? "item.SetOwnPool" : "item.ClearOwnPool"));
    }
    IPoolBase* OwnPool() const override { return own; }
    void OnGenerate() override { trace.push_back(Name("item.OnGenerate")); }
    void OnGet() override { trace.push_back(Name("item.OnGet")); }
    void OnReturn() override {
        trace.push_back(Name("item.OnReturn"));
        if (faults.itemReturn) throw std::runtime_error("item return failed");
    }
    void OnTerminate() override { trace.push_back(Name("item.OnTerminate")); }
    // Builds the text the tests compare with: "item.OnGet" for item 0 becomes "item.OnGet 0". The
    // pool's hooks and the terminator use it too, so all trace lines share one form.
    std::string Name(const char* what) const { return std::string(what) + " " + std::to_string(id); }

    int id;
    std::vector<std::string>& trace;
    Faults& faults;
    IPoolBase* own = nullptr;
    // Set by the terminator and not by OnTerminate, so it shows that the last step of giving up
    // was reached, even when a hook before it threw.
    bool terminated = false;
};

// A pool of plain items that records every hook and can be told to throw.
class TracePool : public PoolBase<Item> {
public:
    // The base gets capacity 0 and the filling waits for the body. While the base constructor
    // runs, virtual calls do not reach the overrides below and _trace and _faults are not bound
    // yet, so items made there would leave no pool.OnGenerate record.
    TracePool(std::vector<std::unique_ptr<Item>>& store, std::vector<std::string>& trace, Faults& faults, int capacity)
        : PoolBase<Item>(nullptr, MakeGenerator(store, trace, faults), MakeTerminator(trace, faults), 0),
          _trace(trace), _faults(faults) {
        Fill(capacity);
    }

protected:
    void OnGenerate(Item* i) override { _trace.push_back(i->Name("pool.OnGenerate")); }
    void OnGet(Item* i) override {
        _trace.push_back(i->Name("pool.OnGet"));
        if (_faults.poolGet) throw std::runtime_error("get failed");
    }
    void OnReturn(Item* i) override {
        _trace.push_back(i->Name("pool.OnReturn"));
        if (_faults.poolReturn) throw std::runtime_error("return failed");
    }
    void OnTerminate(Item* i) override {
        _trace.push_back(i->Name("pool.OnTerminate"));
        if (_faults.poolTerminate) throw std::runtime_error("terminate hook failed");
    }

private:
    // The generator puts each new item into the store, which owns it, and hands the pool the bare
    // pointer. It captures by reference, so store, trace and faults must outlive the pool.
    static Generator MakeGenerator(std::vector<std::unique_ptr<Item>>& store, std::vector<std::string>& trace, Faults& faults) {
        return [&store, &trace, &faults](Item*) -> Item* {
            // The id is the index in the store: with two entries already there, the next item is
            // number 2. Pools that share the store therefore never give two items the same id, as
            // long as the store is not cleared between them.
            const int n = static_cast<int>(store.size());
            if (n == faults.generatorThrowsAt) {
                // Disarmed before the throw, so one setting spoils one generation and the
                // following ones succeed.
                faults.generatorThrowsAt = -1;
                store.push_back(nullptr);  // the number is used up all the same
                throw std::runtime_error("generator failed");
            }
            store.push_back(std::make_unique<Item>(n, trace, faults));
            return store.back().get();
        };
    }
    // The terminator frees nothing, as the store keeps the item; it leaves a mark that ExpectWhole
    // can read.
    static Terminator MakeTerminator(std::vector<std::string>& trace, Faults& faults) {
        return [&trace, &faults](Item* i) {
            trace.push_back(i->Name("terminator"));
            // Set before the possible throw: an item whose terminator fails still counts as given
            // up, and ExpectWhole would otherwise report it as lost.
            i->terminated = true;
            if (faults.terminator) throw std::runtime_error("terminator failed");
        };
    }
    std::vector<std::string>& _trace;
    Faults& _faults;
};

class PoolTest : public ::testing::Test {
protected:
    // Clears the trace after the fill, so a test compares only what its own calls record. Faults
    // set before this call do act on the fill, which is how the failing generator is tested.
    std::unique_ptr<TracePool> MakePool(int capacity) {
        auto pool = std::make_unique<TracePool>(store, trace, faults, capacity);
        trace.clear();
        return pool;
    }
    // Out and held are disjoint, every item the pool made and did not give up is in one of them,
    // and every item given up is in neither.
    void ExpectWhole(const TracePool& pool) {
        // Both lists are copied and then turned into sets, for quick lookup and to reveal repeats:
        // a held list of 3 pointers with one repeated gives a set of 2.
        std::vector<Item*> outList = pool.CloneActives();
        std::set<Item*> out(outList.begin(), outList.end());
        std::vector<Item*> heldList = pool.CloneInactives();
        std::set<Item*> held(heldList.begin(), heldList.end());
        EXPECT_EQ(held.size(), heldList.size()) << "an item is held twice";
        for (Item* i : held) EXPECT_FALSE(out.contains(i)) << "item " << i->id << " is both out and held";
        for (auto& made : store) {
            // A null entry is the number used up by a failed generation. An item without an owner
            // is not skipped: it must have been given up, by this pool or another, and so has to
            // be terminated and in neither list.
            if (!made || (made->own && made->own != &pool)) continue;  // another pool's
            const bool inPool = out.contains(made.get()) || held.contains(made.get());
            // Exactly one of the two must be true. An item that is out or held gives true and
            // false, a given-up one false and true; equal values mean that it was lost or kept by
            // mistake.
            EXPECT_NE(inPool, made->terminated) << "item " << made->id << (made->terminated ? " given up but kept" : " lost");
            EXPECT_EQ(made->own == &pool, inPool) << "item " << made->id << " owner";
        }
        EXPECT_EQ(pool.Count(), static_cast<int>(out.size() + held.size()));
        // Less is allowed, since a failed generation or a Terminate leaves room that no item
        // fills.
        EXPECT_LE(pool.Count(), pool.Capacity());
    }
    // Keeps items alive past their termination, so tests may go on reading fields through a
    // pointer the pool has already let go.
    std::vector<std::unique_ptr<Item>> store;
    std::vector<std::string> trace;
    Faults faults;
    engine::LogCapture log;
};

TEST_F(PoolTest, ANewPoolIsFullAndProgrammingErrorsThrow) {
    auto pool = MakePool(3);
    EXPECT_EQ(pool->Capacity(), 3);
    EXPECT_EQ(pool->InactiveCount(), 3);
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_EQ(pool->AvailableCount(), 3);
    EXPECT_EQ(pool->EmptyCount(), 0);
    ExpectWhole(*pool);

    // This generator returns the origin it is given, here null. That is enough, because the pools
    // below either fail to construct or end up with capacity 0.
    auto gen = [](Item* i) { return i; };
    auto term = [](Item*) {};
    try {
        PoolBase<Item> bad(nullptr, nullptr, term, 1);
        // Reached only when the constructor returns. The try block stands in for EXPECT_THROW
        // because the message is compared as well.
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "PoolBase : generator is null");
    }
    try {
        PoolBase<Item> bad(nullptr, gen, nullptr, 1);
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "PoolBase : terminator is null");
    }
    EXPECT_THROW(PoolBase<Item>(nullptr, gen, term, -1), std::out_of_range);

    // Too large a capacity is no exception, unlike a negative one: the request is logged and
    // refused, and the pool stays empty. Limit is 2147483591, so Limit + 1 still fits into an int
    // and the argument itself does not overflow.
    PoolBase<Item> huge(nullptr, gen, term, PoolBase<Item>::Limit + 1);
    EXPECT_EQ(huge.Capacity(), 0);
    EXPECT_EQ(huge.Count(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Log, "Resize : capacity greater than Limit(2147483592/2147483591)"), 1);
}

TEST_F(PoolTest, GetAndReturnHandOutTheLastReturnedItemAndIgnoreStrangers) {
    auto empty = MakePool(0);
    EXPECT_EQ(empty->Get(false), nullptr);
    // With true, a full pool grows by one slot to serve the call, so the capacity goes from 0 to
    // 1.
    Item* grown = empty->Get(true);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(empty->Capacity(), 1);
    EXPECT_EQ(empty->Get(false), nullptr);  // full and nothing held

    // The grown item took number 0 in the shared store, so this pool's items are 1 and 2, and the
    // first one handed out is 2.
    auto pool = MakePool(2);
    Item* a = pool->Get();
    EXPECT_EQ(a->id, 2);  // the end of the held list goes first
    pool->Return(a);
    EXPECT_EQ(pool->Get(), a);  // last in, first out
    pool->Return(a);
    pool->Return(a);  // a second return changes nothing
    EXPECT_EQ(pool->InactiveCount(), 2);
    // The pool must neither take the item in nor change its owner; the two Contains checks and
    // both ExpectWhole calls would show either.
    pool->Return(grown);  // another pool's item
    EXPECT_FALSE(pool->Contains(grown));
    EXPECT_TRUE(empty->Contains(grown));
    EXPECT_TRUE(pool->Contains(a));
    pool->Return(static_cast<Item*>(nullptr));
    ExpectWhole(*pool);
    ExpectWhole(*empty);
}

TEST_F(PoolTest, HooksRunInOrderAndItemsReachTheirPool) {
    auto pool = MakePool(0);
    Item* a = pool->Get(true);
    // The owner is set before any generate hook runs, so a hook can already reach its pool. At
    // each stage the pool's hook precedes the item's. An item made by Get goes straight from
    // generation to handing out, with no return hook in between.
    EXPECT_EQ(trace, (std::vector<std::string>{"item.SetOwnPool 0", "pool.OnGenerate 0", "item.OnGenerate 0",
                                               "pool.OnGet 0", "item.OnGet 0"}));
    trace.clear();
    ASSERT_EQ(a->OwnPool(), pool.get());
    EXPECT_TRUE(a->OwnPool()->Contains(a));
    // An item can go back through its own pointer to the pool, without the caller knowing the
    // pool's concrete type.
    a->OwnPool()->Return(a);
    EXPECT_EQ(trace, (std::vector<std::string>{"pool.OnReturn 0", "item.OnReturn 0"}));
    EXPECT_EQ(pool->InactiveCount(), 1);

    // Terminate of an item that is out: its return hooks first, then the terminate steps.
    a = pool->Get();
    // Drops the records of the Get above, so the comparison starts at Terminate.
    trace.clear();
    pool->Terminate(a);
    // The owner is cleared before the terminator runs, so the terminator sees an item that no
    // longer belongs to a pool.
    EXPECT_EQ(trace, (std::vector<std::string>{"pool.OnReturn 0", "item.OnReturn 0", "pool.OnTerminate 0",
                                               "item.OnTerminate 0", "item.ClearOwnPool 0", "terminator 0"}));
    EXPECT_EQ(a->OwnPool(), nullptr);
    EXPECT_EQ(pool->Capacity(), 1);  // room for a new one
    trace.clear();
    pool->Terminate(a);  // no longer the pool's
    EXPECT_TRUE(trace.empty());
    ExpectWhole(*pool);
}

// An item of a type the pool does not hold counts as none through the pool's interface.
struct Stranger : IPoolObject {
    void SetOwnPool(IPoolBase*) override {}
    IPoolBase* OwnPool() const override { return nullptr; }
    void OnGenerate() override {}
    void OnGet() override {}
    void OnReturn() override {}
    void OnTerminate() override {}
};

TEST_F(PoolTest, TheInterfaceIgnoresItemsOfAnotherType) {
    auto pool = MakePool(1);
    Stranger stranger;
    // The interface takes any IPoolObject, so an item of the wrong type passes the compiler and
    // has to be told apart at run time.
    IPoolBase& base = *pool;
    EXPECT_FALSE(base.Contains(&stranger));
    base.Return(&stranger);
    base.Terminate(&stranger);
    // Stranger's own hooks record nothing, so the empty trace speaks for the pool: neither its
    // hooks nor the terminator ran.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(PoolTest, ReturnAllClearAndTerminateOfAHeldItem) {
    auto pool = MakePool(4);
    Item* a = pool->Get();
    Item* b = pool->Get();
    pool->ReturnAll();
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_EQ(pool->InactiveCount(), 4);
    EXPECT_TRUE(pool->Contains(a) && pool->Contains(b));

    // The list is a copy, so taking its first item and terminating that one does not disturb what
    // is being read.
    Item* held = pool->CloneInactives().front();
    trace.clear();
    pool->Terminate(held);
    EXPECT_EQ(trace.front(), held->Name("pool.OnTerminate"));  // no return hooks for a held item
    EXPECT_EQ(pool->InactiveCount(), 3);

    // Leaves one item out and two held, so that Clear has both kinds to give up.
    pool->Get();
    pool->Clear(true);
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->Capacity(), 4);
    // Has to come before Prepare, which adds four living items to the same store.
    for (auto& made : store) EXPECT_TRUE(made->terminated);
    ExpectWhole(*pool);
    // With false the pool may not grow. Four new items fit exactly, because Clear gave up the
    // items but kept the capacity of 4.
    pool->Prepare(4, false);  // the room is still there
    EXPECT_EQ(pool->InactiveCount(), 4);
}

TEST_F(PoolTest, ResizeKeepsOutItemsAndTerminatesTheMostRecentlyReturned) {
    {
        auto pool = MakePool(10);
        Item* out[3] = {pool->Get(), pool->Get(), pool->Get()};
        std::vector<Item*> held = pool->CloneInactives();  // 7 held; the last two go
        // From 10 items to 8, two must go. The 3 that are out stay, so the 7 held shrink to 5 and
        // indexes 5 and 6 are dropped, the end from which Get takes. Index 4 is the first survivor
        // and is checked as the boundary.
        pool->Resize(8, false);
        EXPECT_EQ(pool->Capacity(), 8);
        EXPECT_EQ(pool->Count(), 8);
        EXPECT_TRUE(held[5]->terminated && held[6]->terminated);
        EXPECT_FALSE(held[4]->terminated);
        for (Item* i : out) EXPECT_TRUE(pool->Contains(i));
        ExpectWhole(*pool);

        pool->Resize(2, false);  // below the 3 out: nothing
        EXPECT_EQ(pool->Capacity(), 8);
        log.Clear();
        // A refused size leaves the old capacity in place. A negative size throws instead, as in
        // the constructor.
        pool->Resize(PoolBase<Item>::Limit + 1, false);
        EXPECT_EQ(pool->Capacity(), 8);
        EXPECT_EQ(log.Count(engine::LogType::Log, "greater than Limit(2147483592/2147483591)"), 1);
        EXPECT_THROW(pool->Resize(-1, false), std::out_of_range);
    }
    {
        // The first block's pool is gone, but its items are still in the store. Two of them are
        // terminated and would fail the loop at the end of this block, which walks the whole
        // store.
        store.clear();
        auto pool = MakePool(3);
        pool->Resize(10, false);  // growing makes nothing
        EXPECT_EQ(pool->Count(), 3);
        // Shrinking from 10 to 8 touches no item, since the 3 that exist fit into either size.
        pool->Resize(8, true);
        EXPECT_EQ(pool->Count(), 3);
        for (auto& made : store) EXPECT_FALSE(made->terminated);
    }
}

TEST_F(PoolTest, PrepareGrowsByTheWholeCountOrNotAtAllAndCannotOverflow) {
    auto pool = MakePool(10);
    // The pool is full at 10 of 10, so without leave to grow nothing is made, not even a part of
    // the count.
    pool->Prepare(5, false);
    EXPECT_EQ(pool->Count(), 10);
    // The count is added to what exists: 10 + 5 = 15 becomes the new capacity, and all 15 are
    // held.
    pool->Prepare(5, true);
    EXPECT_EQ(pool->Capacity(), 15);
    EXPECT_EQ(pool->InactiveCount(), 15);

    // A sum past the largest int is refused like any capacity past Limit.
    pool->Prepare(INT_MAX, true);
    EXPECT_EQ(pool->Capacity(), 15);
    EXPECT_EQ(pool->Count(), 15);
    // The logged number is 15 + 2147483647 = 2147483662, which an int cannot hold, so the sum has
    // to be formed in a wider type before it is compared with Limit.
    EXPECT_EQ(log.Count(engine::LogType::Log, "Resize : capacity greater than Limit(2147483662/2147483591)"), 1);
    ExpectWhole(*pool);
}

TEST_F(PoolTest, AFailingGeneratorIsLoggedAndCountsAsOneOfThePrepared) {
    // Set before the pool is built, because the fill is what has to fail. Generations 0 and 2
    // succeed and 1 throws: the pool holds two items, keeps capacity 3, does not try again, and
    // the constructor does not pass the exception on.
    faults.generatorThrowsAt = 1;
    auto pool = MakePool(3);
    EXPECT_EQ(pool->InactiveCount(), 2);
    EXPECT_EQ(pool->Capacity(), 3);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "generator failed"), 1);

    // A generator may also return null. The pool then adds nothing, so Count stays 0 and even a
    // Get that may grow returns null.
    PoolBase<Item> nulls(nullptr, [](Item*) -> Item* { return nullptr; }, [](Item*) {}, 2);
    EXPECT_EQ(nulls.Count(), 0);
    EXPECT_EQ(nulls.Get(true), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);  // a null is not an exception
}

// Each row makes one hook throw during one operation; the pool must come out whole, with the
// item where the row says, and the exception must reach the caller.
TEST_F(PoolTest, ThrowingHooksLeaveThePoolWhole) {
    // The lambdas in the table capture nothing, so they convert to plain function pointers; the
    // pool and the items reach them as arguments.
    struct Row {
        const char* name;
        void (*arm)(Faults&);
        // Runs the operation on a pool of 3 with two items out; returns what it expects of the pool.
        void (*run)(TracePool&, Item* first, Item* second);
        int out, held;
        // Whether the exception leaves the operation. Get and return hooks let it through; the
        // three rows that fail in a terminate hook or the terminator expect it to stay inside the
        // pool.
        bool throws;
    };
    // Every row starts with 2 out and 1 held. A failed Get puts its item back, giving 2 and 1
    // again. A failed Return still files the item, giving 1 and 2. ReturnAll goes on after the
    // first throw and gets all 3 back. Terminate and Clear finish giving up whatever the return
    // hook does, and Resize to 2 drops the held item although its terminator throws.
    const Row rows[] = {
        {"OnGet", [](Faults& f) { f.poolGet = true; }, [](TracePool& p, Item*, Item*) { p.Get(); }, 2, 1, true},
        {"pool OnReturn in Return", [](Faults& f) { f.poolReturn = true; },
         [](TracePool& p, Item* a, Item*) { p.Return(a); }, 1, 2, true},
        {"item OnReturn in ReturnAll", [](Faults& f) { f.itemReturn = true; },
         [](TracePool& p, Item*, Item*) { p.ReturnAll(); }, 0, 3, true},
        {"OnReturn in Terminate", [](Faults& f) { f.poolReturn = true; },
         [](TracePool& p, Item* a, Item*) { p.Terminate(a); }, 1, 1, true},
        {"OnReturn in Clear", [](Faults& f) { f.itemReturn = true; },
         [](TracePool& p, Item*, Item*) { p.Clear(false); }, 0, 0, true},
        {"terminator in Terminate", [](Faults& f) { f.terminator = true; },
         [](TracePool& p, Item* a, Item*) { p.Terminate(a); }, 1, 1, false},
        {"terminate hook in Clear", [](Faults& f) { f.poolTerminate = true; },
         [](TracePool& p, Item*, Item*) { p.Clear(false); }, 0, 0, false},
        {"terminator in Resize", [](Faults& f) { f.terminator = true; },
         [](TracePool& p, Item*, Item*) { p.Resize(2, false); }, 2, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row's pool has been destroyed by now, so its items can go and numbering
        // starts at 0 again.
        store.clear();
        faults = Faults{};
        auto pool = MakePool(3);
        Item* a = pool->Get();
        Item* b = pool->Get();
        // Armed only after the setup: with poolGet set earlier, the two Get calls above would
        // already throw.
        row.arm(faults);
        bool threw = false;
        try {
            row.run(*pool, a, b);
        } catch (const std::runtime_error&) {
            threw = true;
        }
        // Disarmed before the Clear below, which runs the same hooks and has to succeed.
        faults = Faults{};
        EXPECT_EQ(threw, row.throws);
        EXPECT_EQ(pool->ActiveCount(), row.out);
        EXPECT_EQ(pool->InactiveCount(), row.held);
        ExpectWhole(*pool);
        pool->Clear(false);  // and it still works afterwards
        ExpectWhole(*pool);
    }
}

TEST_F(PoolTest, StorageSizesAndSorting) {
    // Sizes are rounded up to a power of two, with 4 as the least: 3 gives 4, 5 gives 8, and an
    // exact power such as 8 stays. Past 1 << 30 the next power would be 1 << 31, which an int
    // cannot hold, so the result is Limit.
    const std::pair<int, int> sizes[] = {{0, 4}, {3, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16},
                                         {1 << 30, 1 << 30}, {(1 << 30) + 1, PoolBase<Item>::Limit},
                                         {INT_MAX, PoolBase<Item>::Limit}};
    for (auto [count, size] : sizes) EXPECT_EQ(PoolBase<Item>::GetOptimalCapacity(count), size) << count;
    EXPECT_TRUE(PoolBase<Item>::IsTrueNull(nullptr));

    auto pool = MakePool(4);
    // A negative result puts x first: for ids 3 and 0 it is 0 - 3 = -3, so 3 comes before 0.
    pool->SortInactives([](Item* x, Item* y) { return y->id - x->id; });  // highest id first
    std::vector<int> ids;
    for (Item* i : pool->GetInactives()) ids.push_back(i->id);
    EXPECT_EQ(ids, (std::vector<int>{3, 2, 1, 0}));
    // Sorting decides what Get hands out. It takes from the end, so after a sort by falling id the
    // lowest comes first.
    EXPECT_EQ(pool->Get()->id, 0);
    int out = 0;
    for (Item* i : pool->GetActives()) out += i->id == 0;
    EXPECT_EQ(out, 1);
}

// ---- The component pool ----

class PoolProbe : public engine::Behaviour {
    ENGINE_TYPE(PoolProbe, engine::Behaviour, "tests.sdk.PoolProbe")
public:
    static void Reflect(engine::TypeBuilder<PoolProbe>&) {}
    // Raised by the callback that the test gives to the pool, so the value tells how often that
    // callback ran for one copy.
    int initialised = 0;
};

class ObjectPoolTest : public sdk_testing::ResourceWorld {
protected:
    // The base sets up the world first, and the probe type is registered before a component of it
    // is added.
    void SetUp() override {
        ResourceWorld::SetUp();
        engine::RegisterEngineTypes();
        engine::TypeRegistry::Register<PoolProbe>();
        origin = &Make("Coin").AddComponent<PoolProbe>();
        parent = &Make("Coins");
    }
    PoolProbe* origin = nullptr;
    engine::Object* parent = nullptr;
};

TEST_F(ObjectPoolTest, CopiesAreHeldInactiveAndGivenUpByDestroyingThem) {
    Halvern::ObjectPool<PoolProbe> pool(origin, &parent->transform(), [](PoolProbe* p) { ++p->initialised; }, 2);
    ASSERT_EQ(pool.InactiveCount(), 2);
    // Copies made by the fill are switched off, sit under the given parent, keep the origin's name
    // and have gone through the callback exactly once.
    for (PoolProbe* p : pool.GetInactives()) {
        EXPECT_NE(p, origin);
        EXPECT_EQ(p->name(), "Coin");
        EXPECT_EQ(p->transform().parent(), &parent->transform());
        EXPECT_FALSE(p->object().activeSelf());
        EXPECT_EQ(p->initialised, 1);
    }
    PoolProbe* got = pool.Get();
    EXPECT_FALSE(got->object().activeSelf());  // handing out activates nothing
    got->object().SetActive(true);
    // Takes the second and last held copy, so the next Get finds nothing held and has to grow and
    // generate.
    pool.Get();
    PoolProbe* fresh = pool.Get(true);  // made by Get: as instantiated
    EXPECT_TRUE(fresh->object().activeSelf());

    // A Ref turns empty once its object is destroyed, so it can be asked after the Step, when the
    // raw pointer must no longer be used.
    engine::Ref<engine::Object> gotObject(got->object());
    pool.Terminate(got);
    EXPECT_FALSE(gotObject->activeSelf());  // deactivated on the way out, then destroyed
    // Until this Step the terminated object still exists, which is why its active state could be
    // read above.
    Step();
    EXPECT_FALSE(gotObject);

    // With the switch off, Return files the item without deactivating its object.
    pool.InactiveObject = false;
    pool.Return(fresh);
    EXPECT_TRUE(fresh->object().activeSelf());

    std::vector<engine::Ref<engine::Object>> objects;
    // Refs are gathered before Clear, because the component pointers lead nowhere once the objects
    // are destroyed.
    for (PoolProbe* p : pool.CloneInactives()) objects.emplace_back(p->object());
    pool.Clear(false);
    Step();
    for (auto& o : objects) EXPECT_FALSE(o);
    EXPECT_TRUE(origin->object().activeSelf());
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(ObjectPoolTest, AHeldItemDestroyedBehindThePoolsBackIsSkipped) {
    // The cast marks the null as a parent, as the constructor also has a form that takes a
    // generator in this place.
    Halvern::ObjectPool<PoolProbe> pool(origin, static_cast<engine::Transform*>(nullptr), 2);
    std::vector<PoolProbe*> held = pool.CloneInactives();
    world().Destroy(held[1]->object());  // the one Get would hand out next
    Step();

    // The end of the held list is dead, so Get passes over it and hands out the other copy.
    PoolProbe* got = pool.Get();
    EXPECT_EQ(got, held[0]);
    // One living item now counts against a capacity of 2, so there is room and Get makes a new one
    // without being told to grow.
    PoolProbe* made = pool.Get();  // the dead one no longer takes room
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(pool.Count(), 2);

    // One destroyed while out: Return and Clear pass it by.
    world().Destroy(made->object());
    Step();
    pool.Return(made);
    // The item in got is the one still out; the destroyed one is neither counted as out nor taken
    // back as held.
    EXPECT_EQ(pool.ActiveCount(), 1);
    pool.Clear(false);
    Step();
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(log().Count(engine::LogType::Exception), 0);
}

TEST_F(ObjectPoolTest, AGeneratorThatFindsNoOriginMakesNothing) {
    // With no origin to copy, each attempt of the fill yields nothing. The pool is still built and
    // keeps its capacity of 3.
    Halvern::ObjectPool<PoolProbe> pool(nullptr, static_cast<engine::Transform*>(nullptr), 3);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Capacity(), 3);
    int calls = 0;
    // A custom generator receives the origin as its argument and is called once for each slot of
    // the fill.
    Halvern::ObjectPool<PoolProbe> custom(origin, [&](PoolProbe* o) { ++calls; return &world().Instantiate(*o); }, 2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(custom.InactiveCount(), 2);
    // The generator only instantiates, so it is the pool that switches the copies off, whoever
    // made them.
    for (PoolProbe* p : custom.GetInactives()) EXPECT_FALSE(p->object().activeSelf());
}

TEST_F(ObjectPoolTest, SimpleResourcePoolLoadsOnceAndRetriesFailures) {
    // The file carries an extension, but the path given to GetResource leaves it out.
    Write("Texts/hello.txt", "hi");
    engine::TextAsset* first = Halvern::SimpleResourcePool<engine::TextAsset>::GetResource("Texts/hello");
    ASSERT_NE(first, nullptr);
    // The same pointer comes back, so the second call is served from the pool and not by a new
    // load.
    EXPECT_EQ(Halvern::SimpleResourcePool<engine::TextAsset>::GetResource("Texts/hello"), first);

    EXPECT_EQ(Halvern::SimpleResourcePool<engine::TextAsset>::GetResource("Texts/none"), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error,
                          "[SimpleResourcePool<TextAsset>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: Texts/none"),
              1);
    // A failure is not remembered: once the file exists, the same path loads. Had the null been
    // kept, this call would return it again.
    Write("Texts/none.txt", "now");
    engine::TextAsset* later = Halvern::SimpleResourcePool<engine::TextAsset>::GetResource("Texts/none");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->text(), "now");
}

}  // namespace

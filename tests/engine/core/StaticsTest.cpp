/*
 * Checks the lazily made objects behind Static slots: when they are made, how far they are shared,
 * and how a reset destroys them. The slots are globals that outlive a test, so the fixture resets
 * them before and after each one. Traced records its constructions and destructions for the reset
 * and thread tests. SecondFile supplies types with the same names as those here, so that both the
 * slots and the type registry can be shown to keep them apart.
 */
#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "tests/engine/core/SecondFile.h"

namespace engine::test {
namespace {

// Same name as the state in SecondFile.cpp, another shape.
struct State {
    int numbers[64] = {};
    double scale = 2.5;
};
Static<State> g_state;

// Null unless a test is recording destructions; it then points at a local vector of that test.
std::vector<std::string>* g_trace = nullptr;
// Atomic because racing threads could each run the constructor.
std::atomic<int> g_made{0};

struct Traced {
    Traced() { ++g_made; }
    ~Traced() {
        if (g_trace) g_trace->push_back(name);
    }
    std::string name;
};
Static<Traced> g_first;
Static<Traced> g_second;  // one type, two slots

class StaticsTest : public ::testing::Test {
protected:
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override {
        // The vector behind the pointer ended with the test body. Cleared first, since the reset
        // below may still destroy Traced objects, which would write to it.
        g_trace = nullptr;
        Statics::ResetAll();
    }
};

TEST_F(StaticsTest, TwoFilesPrivateStatesOfOneNameStayApart) {
    State& mine = g_state.Get();
    std::string& theirs = SecondFileText();
    EXPECT_NE(static_cast<void*>(&mine), static_cast<void*>(&theirs));
    for (int& n : mine.numbers) n = -1;  // would overwrite the other file's string if shared
    EXPECT_EQ(theirs, "second file");
    theirs = "changed";
    EXPECT_EQ(mine.scale, 2.5);
    EXPECT_EQ(mine.numbers[0], -1);
}

TEST_F(StaticsTest, OneTypeInTwoSlotsMakesTwoObjects) {
    g_first.Get().name = "first";
    g_second.Get().name = "second";
    EXPECT_NE(&g_first.Get(), &g_second.Get());
    EXPECT_EQ(g_first.Get().name, "first");
    EXPECT_EQ(g_second.Get().name, "second");
}

TEST_F(StaticsTest, ResetDestroysNewestFirstAndNextUseStartsFresh) {
    std::vector<std::string> trace;
    g_trace = &trace;
    // Made in the opposite order to the declarations, so the expected trace tells newest first
    // (first, second) from reverse declaration order (second, first).
    g_second.Get().name = "second";
    g_first.Get().name = "first";
    g_state.Get().scale = 9;
    Statics::ResetAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(g_first.IfMade(), nullptr);
    EXPECT_EQ(g_state.IfMade(), nullptr);
    EXPECT_EQ(g_state.Get().scale, 2.5);
    EXPECT_EQ(g_first.Get().name, "");
}

TEST_F(StaticsTest, IfMadeNeverMakes) {
    EXPECT_EQ(g_first.IfMade(), nullptr);
    EXPECT_FALSE(SecondFileMade());
    // Asked a second time, because an object made by the first call would show up here.
    EXPECT_EQ(g_first.IfMade(), nullptr);
    Traced& made = g_first.Get();
    EXPECT_EQ(g_first.IfMade(), &made);
    SecondFileText();
    EXPECT_TRUE(SecondFileMade());
}

TEST_F(StaticsTest, ResetFunctionsRunOnEveryReset) {
    static int runs = 0;  // reset functions stay registered for the life of the process
    Statics::OnReset([] { ++runs; });
    // Taken after registering and compared as a difference, so earlier resets do not matter.
    const int before = runs;
    Statics::ResetAll();
    Statics::ResetAll();
    EXPECT_EQ(runs, before + 2);
}

TEST_F(StaticsTest, ThreadsRacingForFirstUseShareOneObject) {
    // Earlier tests in the same process also made Traced objects.
    g_made = 0;
    // Sized in advance, so each thread writes its own element with no lock and no reallocation.
    // The joins make those writes visible to the checks.
    std::vector<Traced*> seen(8);
    std::vector<std::thread> threads;
    std::atomic<bool> go{false};
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            // Holds the threads until they have been created, so that their first calls to Get
            // fall close together.
            while (!go) {
            }
            seen[i] = &g_first.Get();
        });
    go = true;
    for (auto& t : threads) t.join();
    EXPECT_EQ(g_made.load(), 1);
    for (Traced* p : seen) EXPECT_EQ(p, seen[0]);
}

// Same name as the component in SecondFile.cpp, another type name and field.
class Probe : public Behaviour {
    ENGINE_TYPE(Probe, Behaviour, "test.FirstProbe")
public:
    static void Reflect(TypeBuilder<Probe>& t) { t.Field("count", &Probe::count); }
    int count = 0;
};

TEST(TypeRegistryTest, TwoFilesPrivateComponentsOfOneNameAreTwoTypes) {
    const TypeInfo* mine = TypeRegistry::Register<Probe>();
    const TypeInfo* theirs = SecondFileProbeType();
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(mine->fullName, "test.FirstProbe");
    EXPECT_EQ(theirs->fullName, "test.SecondProbe");
    EXPECT_NE(mine->FindField("count"), nullptr);
    EXPECT_EQ(mine->FindField("label"), nullptr);
    EXPECT_NE(theirs->FindField("label"), nullptr);
    EXPECT_EQ(TypeRegistry::Find("test.FirstProbe"), mine);
    // The cast shows that the registered factory makes this file's Probe and not the one of the
    // same name.
    auto made = mine->create();
    EXPECT_NE(dynamic_cast<Probe*>(made.get()), nullptr);
}

}  // namespace
}  // namespace engine::test

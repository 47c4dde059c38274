#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/fsm/SimpleStateMachine.h"

namespace {

using namespace Halvern::SimpleFSM;

enum class Key { None = 0, A = 1, B = 2, C = 3 };

std::string Name(Key k) { return k == Key::A ? "A" : k == Key::B ? "B" : k == Key::C ? "C" : "-"; }

// Records every hook into one trace; may ask for a change from inside its finish step.
class Probe final : public SimpleState<Key> {
public:
    Probe(Key key, std::vector<std::string>* trace) : _key(key), _trace(trace) {}
    Key StateKey() const override { return _key; }
    Key changeInFinish = Key::None;
    std::any lastParam;

protected:
    void _Init(const std::any&) override { Add("init"); }
    void _Release() override { Add("release"); }
    void _Start(Key pre, const std::any& p) override {
        lastParam = p;
        Add("start<" + Name(pre));
    }
    void _Finish(Key next) override {
        Add("finish>" + Name(next));
        if (changeInFinish != Key::None) ChangeState(changeInFinish);
    }
    void _Update() override { Add("update"); }

private:
    void Add(const std::string& what) { _trace->push_back(Name(_key) + " " + what); }
    Key _key;
    std::vector<std::string>* _trace;
};

engine::Routine Counting(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

class SimpleStateMachineTest : public engine::testing::World {
protected:
    void SetUp() override {
        World::SetUp();
        host = &Make("Host").AddComponent<engine::Behaviour>();
        states = {{Key::A, &a}, {Key::B, &b}, {Key::C, &c}};
    }
    std::vector<std::string> trace;
    Probe a{Key::A, &trace}, b{Key::B, &trace}, c{Key::C, &trace};
    std::map<Key, SimpleState<Key>*> states;
    engine::Behaviour* host = nullptr;
    SimpleStateMachine<Key> fsm;
};

TEST_F(SimpleStateMachineTest, ChangeFinishesTheRunningStateThenStartsTheNext) {
    fsm.Init(&states, host, 5);
    EXPECT_TRUE(fsm.IsInited());
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    EXPECT_EQ(fsm.CurrentStateKey(), Key::None);
    trace.clear();
    fsm.ChangeState(Key::A, std::string("p"));
    fsm.Update();
    fsm.ChangeState(Key::B, 7);
    EXPECT_EQ(trace, (std::vector<std::string>{"A start<-", "A update", "A finish>B", "B start<A"}));
    EXPECT_EQ(std::any_cast<std::string>(a.lastParam), "p");
    EXPECT_EQ(std::any_cast<int>(b.lastParam), 7);
    EXPECT_EQ(fsm.CurrentStateKey(), Key::B);
}

TEST_F(SimpleStateMachineTest, ChangingToTheRunningKeyReentersIt) {
    fsm.Init(&states, host);
    fsm.ChangeState(Key::A);
    trace.clear();
    fsm.ChangeState(Key::A);
    EXPECT_EQ(trace, (std::vector<std::string>{"A finish>A", "A start<A"}));
    EXPECT_EQ(fsm.CurrentState(), &a);
}

TEST_F(SimpleStateMachineTest, ReleaseFinishesTheRunningStateReleasesAllAndEmptiesTheMap) {
    fsm.Init(&states, host);
    fsm.ChangeState(Key::B);
    trace.clear();
    fsm.Release();
    EXPECT_EQ(trace, (std::vector<std::string>{"B finish>-", "A release", "B release", "C release"}));
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(fsm.IsInited());
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    fsm.ChangeState(Key::A);
    EXPECT_EQ(log().Count(engine::LogType::Error, "사용할 상태가 하나도 없습니다."), 1);
}

TEST_F(SimpleStateMachineTest, InitWithTheHeldMapKeepsItsStates) {
    fsm.Init(&states, host);
    fsm.ChangeState(Key::A);
    fsm.Init(&states, host);
    EXPECT_EQ(states.size(), 3u);
    EXPECT_TRUE(fsm.IsInited());
    trace.clear();
    fsm.ChangeState(Key::C);
    EXPECT_EQ(trace, (std::vector<std::string>{"C start<-"}));  // A was finished by the second Init
}

TEST_F(SimpleStateMachineTest, AChangeAskedForInsideFinishLeavesTheLastStartedStateCurrent) {
    fsm.Init(&states, host);
    fsm.ChangeState(Key::A);
    a.changeInFinish = Key::C;
    trace.clear();
    fsm.ChangeState(Key::B);
    EXPECT_EQ(trace, (std::vector<std::string>{"A finish>B", "B start<A", "B finish>C", "C start<B"}));
    EXPECT_EQ(fsm.CurrentState(), &c);
}

TEST_F(SimpleStateMachineTest, RefusalsAreErrorLinesAndChangeNothing) {
    SimpleStateMachine<Key> unused;
    unused.ChangeState(Key::A);
    EXPECT_EQ(unused.CurrentState(), nullptr);
    fsm.Init(nullptr, host);
    fsm.Init(&states, nullptr);
    EXPECT_FALSE(fsm.IsInited());
    std::map<Key, SimpleState<Key>*> partial = {{Key::A, &a}, {Key::B, nullptr}};
    fsm.Init(&partial, host);
    fsm.ChangeState(Key::C);
    fsm.ChangeState(Key::B);
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "사용할 상태가 하나도 없습니다."), 2);
    EXPECT_EQ(log().Count(engine::LogType::Error, "coroutineOwner 가 없습니다"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "변경할 상태를 찾을 수 없습니다. 변경할 상태: 3"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "변경할 상태가 정상이 아닙니다. 변경할 상태: 2"), 1);
}

TEST_F(SimpleStateMachineTest, StatesRunRoutinesOnTheHostAndSwapThem) {
    fsm.Init(&states, host);
    int ticks = 0;
    engine::RoutineHandle handle;
    // The routine holds the counter as its parameter: the lambda that makes it may be gone.
    auto counting = [&ticks] { return Counting(ticks); };
    a.SwapCoroutine(handle, counting);
    EXPECT_TRUE(handle.IsRunning());
    Step(2);
    EXPECT_EQ(ticks, 3);
    a.SwapCoroutine(handle, nullptr);  // stops the old one and leaves the target empty
    EXPECT_FALSE(handle.IsRunning());
    Step(2);
    EXPECT_EQ(ticks, 3);
    fsm.Release();
    EXPECT_FALSE(a.StartCoroutine(counting).IsRunning());
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleFSM.SimpleState.StartCoroutine]"), 1);
}

}  // namespace

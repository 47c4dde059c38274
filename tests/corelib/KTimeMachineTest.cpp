/*
 * Checks when a timeline of callbacks fires while the world steps it, including seeking, pausing,
 * stopping and adding nodes during play. Scripts add nodes to the fixture's machine, play it and
 * run frames; a fired node records its name with the current frame number, and that trace is
 * compared with the expected one. Most cases share one table and one machine, so the loop resets
 * machine, trace and frame before a script and restores the frame-time cap after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/system/KTimeMachine.h"
#include "engine/core/Time.h"

namespace {

using corelib_test::CorelibWorld;
using nx::corelib::KTimeMachine;
using Strings = std::vector<std::string>;

// Members are public because the table's lambdas reach them through a KTimeMachineTest reference,
// which protected access would not allow from the derived test class.
class KTimeMachineTest : public CorelibWorld {
public:
    // A node that writes "<name>@<frame>" when it fires.
    void Node(float time, const std::string& name) {
        machine.Add(time, [this, name] { fired.push_back(name + "@" + std::to_string(frame)); });
    }
    // The default step of 1/64 s is exact in binary, so the clock lands on whole node times
    // without rounding: 1 s is reached at frame 64, not a frame later.
    void Run(int frames, double dt = 1.0 / 64.0) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so callbacks in the first step see frame 1.
            ++frame;
            Step(1, dt);
        }
    }
    KTimeMachine machine;
    Strings fired;
    int frame = 0;
};

TEST_F(KTimeMachineTest, NodeTimingTable) {
    struct Case {
        const char* name;
        std::function<void(KTimeMachineTest&)> script;
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"each node once, at the first step that reaches it",
         [](KTimeMachineTest& t) {
             t.Node(1.f, "a");
             t.Node(2.f, "b");
             t.Node(3.f, "c");
             t.machine.Play();
             t.Run(256);
         },
         {"a@64", "b@128", "c@192"}},
        {"a long frame fires several in order",
         [](KTimeMachineTest& t) {
             // Added out of time order, so the expected order comes from the times and not from
             // the calls.
             t.Node(2.f, "b");
             t.Node(1.f, "a");
             t.Node(3.f, "c");
             t.machine.Play();
             // Without a higher cap the 2.5 s frame would be shortened and would not reach both a
             // and b.
             engine::Time::SetMaximumDeltaTime(5.f);
             t.Run(1, 2.5);
             t.Run(1, 1.0);
         },
         {"a@1", "b@1", "c@2"}},
        {"seek forward then back",
         [](KTimeMachineTest& t) {
             for (int i = 1; i <= 4; ++i) t.Node(static_cast<float>(i), std::to_string(i));
             // Starting at 1.5, 32 frames bring the clock to 2.0 and fire 2. The later seek to 0
             // arms the passed nodes again, so 1 comes at 32 + 64 = 96 and 2 at 32 + 128 = 160.
             t.machine.Seek(1.5f);
             t.machine.Play();
             t.Run(32);
             t.machine.Seek(0.f);
             t.Run(150);
         },
         {"2@32", "1@96", "2@160"}},
        {"seek past the last node",
         [](KTimeMachineTest& t) {
             t.Node(1.f, "a");
             t.machine.Seek(10.f);
             t.machine.Play();
             t.Run(120);
         },
         {}},
        {"stop then play fires everything again",
         [](KTimeMachineTest& t) {
             t.Node(0.5f, "a");
             t.machine.Play();
             t.Run(40);
             // Stop rewinds to 0. After 40 played and 10 stopped frames, the node needs another
             // 32, which gives frame 82.
             t.machine.Stop();
             t.Run(10);
             t.machine.Play();
             t.Run(40);
         },
         {"a@32", "a@82"}},
        {"pause holds the clock",
         [](KTimeMachineTest& t) {
             t.Node(0.5f, "a");
             t.machine.Play();
             t.Run(20);
             // Twenty of the 32 frames are done; the 60 paused ones do not count, so the node
             // fires 12 frames after resuming, at 92.
             t.machine.Pause();
             t.Run(60);
             t.machine.Play();
             t.Run(20);
         },
         {"a@92"}},
        {"a seek from a callback holds",
         [](KTimeMachineTest& t) {
             t.Node(1.f, "a");
             t.Node(2.f, "b");
             t.Node(3.f, "c");
             // The clock jumps from 1.0 to 2.5 in frame 64 and the step must not overwrite that. b
             // is skipped, and c follows half a second later, at 96.
             t.machine.Add(1.f, [&t] { t.machine.Seek(2.5f); });
             t.machine.Play();
             t.Run(60);
             t.Run(60);
         },
         {"a@64", "c@96"}},
        {"a stop from a callback holds",
         [](KTimeMachineTest& t) {
             t.Node(0.f, "zero");
             // The stop also cuts off the rest of the same step, so the later node with the same
             // time does not fire.
             t.machine.Add(0.5f, [&t] { t.machine.Stop(); });
             t.Node(0.5f, "later");
             t.machine.Play();
             t.Run(60);
         },
         {"zero@1"}},
        {"a node added in the past never fires and never refires a fired one",
         [](KTimeMachineTest& t) {
             t.Node(0.25f, "a");
             t.Node(2.f, "z");
             t.machine.Play();
             t.Run(30);
             // The clock is at 30/64, about 0.47. Inserting before it must not shift the position
             // in the list, or a would fire twice or z be missed.
             t.Node(0.1f, "past");
             t.Run(120);
         },
         {"a@16", "z@128"}},
        {"a node added at the clock fires at the next step",
         [](KTimeMachineTest& t) {
             t.Node(0.25f, "a");
             t.machine.Play();
             t.Run(30);
             // A node exactly at the clock is not yet past, so it still fires at frame 31.
             t.Node(t.machine.currentTime(), "now");
             t.Run(1);
         },
         {"a@16", "now@31"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.StopAndClear();
        fired.clear();
        frame = 0;
        c.script(*this);
        engine::Time::SetMaximumDeltaTime(1.f / 3.f);
        EXPECT_EQ(fired, c.expected);
    }
}

TEST_F(KTimeMachineTest, AddingIntoThePastWarnsAndNodesTakeTheirArguments) {
    std::vector<std::string> got;
    // The trailing arguments are stored with the node and passed to the callback when it fires.
    machine.Add(0.1f, [&](int a, std::string b, float c) { got.push_back(std::to_string(a) + b + std::to_string(c)); }, 7,
                std::string("x"), 1.5f);
    machine.Play();
    Step(12);
    EXPECT_EQ(got, (std::vector<std::string>{"7x1.500000"}));
    EXPECT_TRUE(Warnings().empty());
    // The clock has passed 0.1 by now, so 0.05 lies behind it.
    machine.Add(0.05f, [] {});
    EXPECT_EQ(Warnings(),
              (Strings{"Adding a node into the past (triggerTime < _currentTime) - it might never be triggered!"}));
}

TEST_F(KTimeMachineTest, AThrowingNodeIsLoggedAndTheNextStillFires) {
    machine.Add(0.1f, [] { throw std::runtime_error("node failed"); });
    Node(0.1f, "next");
    machine.Play();
    Run(10);
    EXPECT_EQ(Warnings(), (Strings{"node failed"}));
    // At 1/64 s a step, 0.1 s is 6.4 frames, so both nodes fall due in frame 7, and the throw does
    // not end that frame's round.
    EXPECT_EQ(fired, (Strings{"next@7"}));
}

TEST_F(KTimeMachineTest, WithoutNodesTheClockStands) {
    machine.Play();
    Step(10);
    EXPECT_FLOAT_EQ(machine.currentTime(), 0.f);
    // No second Play is needed: the machine was left playing and its clock starts moving once
    // there is a node.
    Node(1.f, "a");
    Step(10);
    EXPECT_GT(machine.currentTime(), 0.1f);
}

}  // namespace

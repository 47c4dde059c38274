/*
 * Pins down when behaviours are woken, started, updated, disabled and destroyed, and how cloning,
 * references, time and parenting act in a world. Probe components append each callback to a list
 * reached through a global pointer, which the fixture aims at its own vector for the length of a
 * test. A test typically performs an action, steps some frames, then takes the list and compares
 * it with the exact sequence expected. Taking also empties the list, so each comparison covers
 * only what happened since the previous one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/SceneBuilder.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::Behaviour;
using engine::Object;

// Points at the running fixture's list and is null between tests, when callbacks go unrecorded.
std::vector<std::string>* g_calls = nullptr;

// Records every callback as "<object>.<step>".
class Probe : public Behaviour {
    ENGINE_TYPE(Probe, engine::Behaviour, "tests.Probe")
public:
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void FixedUpdate() override { Rec("FixedUpdate"); }
    void Update() override { Rec("Update"); }
    void LateUpdate() override { Rec("LateUpdate"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
    void OnApplicationPause(bool p) override { Rec(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Rec("Quit"); }

    // The reflected name of label is "tag", and that is the key scene text must use, as the
    // SceneBuilder test does.
    static void Reflect(engine::TypeBuilder<Probe>& t) { t.Field("tag", &Probe::label).Field("other", &Probe::other); }
    std::string label;
    engine::Ref<Object> other;

private:
    // The object's name is read at the moment of the call, so a copy shows up as "C(Clone)" and
    // can be told from its original.
    void Rec(const char* step) {
        if (g_calls) g_calls->push_back(object().name() + "." + step);
    }
};

// Only wakes and starts: no per-frame steps, so per-frame calls show up only for Probe.
class Quiet : public Behaviour {
    ENGINE_TYPE(Quiet, engine::Behaviour, "tests.Quiet")
public:
    void Awake() override {
        if (g_calls) g_calls->push_back(object().name() + ".Quiet.Awake");
    }
};

class LifecycleTest : public engine::testing::World {
protected:
    // The base fixture is set up first. Both types are registered before a test can add them or
    // name them in scene text.
    void SetUp() override {
        engine::testing::World::SetUp();
        engine::TypeRegistry::Register<Probe>();
        engine::TypeRegistry::Register<Quiet>();
        g_calls = &calls;
    }
    // Recording stops before the base fixture is torn down, so callbacks sent during that teardown
    // do not reach the list.
    void TearDown() override {
        g_calls = nullptr;
        engine::testing::World::TearDown();
    }
    std::vector<std::string> Take() {
        auto out = calls;
        calls.clear();
        return out;
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// One table over the lifecycle: each case does something to a small tree and lists the
// callbacks it must produce, in order, during that action and the frame after it.
struct LifecycleCase {
    const char* name;
    // Runs once both objects have woken, started and been through one full frame.
    std::function<void(engine::World&, Object& parent, Object& child)> act;
    Calls expected;
};

TEST_F(LifecycleTest, OrderOverActivateDeactivateDestroyAndInstantiate) {
    // The expected lists hold the calls made during the action itself, followed by those of one
    // frame. In the destroy case the update calls therefore come before OnDisable: the request is
    // made first, but it takes effect only when that frame ends.
    std::vector<LifecycleCase> cases = {
        {"deactivate parent disables parent then child",
         [](engine::World&, Object& p, Object&) { p.SetActive(false); },
         {"P.OnDisable", "C.OnDisable"}},
        {"reactivate enables without a second Awake or Start",
         [](engine::World&, Object& p, Object&) {
             // Both changes happen before the next frame, yet each one sends its callbacks at
             // once. Start is missing from the list because the behaviours had already started in
             // the warm-up frame.
             p.SetActive(false);
             p.SetActive(true);
         },
         {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable", "P.Update", "C.Update", "P.LateUpdate",
          "C.LateUpdate"}},
        {"disable behaviour only sends OnDisable",
         [](engine::World&, Object& p, Object&) { p.GetComponent<Probe>()->SetEnabled(false); },
         {"P.OnDisable", "C.Update", "C.LateUpdate"}},
        {"destroy runs at end of frame: disable then destroy, parent first",
         [](engine::World& w, Object& p, Object&) { w.Destroy(p); },
         {"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", "P.OnDisable", "C.OnDisable", "P.OnDestroy",
          "C.OnDestroy"}},
        {"instantiate wakes the copy at once and starts it next frame",
         [](engine::World& w, Object&, Object& c) { w.Instantiate(c); },
         {"C(Clone).Awake", "C(Clone).OnEnable", "C(Clone).Start", "P.Update", "C.Update", "C(Clone).Update",
          "P.LateUpdate", "C.LateUpdate", "C(Clone).LateUpdate"}},
        {"instantiate of an inactive template does not wake it",
         [](engine::World& w, Object&, Object& c) {
             // The copy takes over the inactive state, so the only callback from the action is the
             // OnDisable of the original.
             c.SetActive(false);
             w.Instantiate(c);
         },
         {"C.OnDisable", "P.Update", "P.LateUpdate"}},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Object& p = Make("P");
        Object& c = Make("C", &p);
        p.AddComponent<Probe>();
        c.AddComponent<Probe>();
        world().time().fixedDeltaTime = 1.0;  // keep fixed steps out of these sequences
        // This warm-up frame gets Awake, OnEnable and Start out of the way, and the Take after it
        // drops them from the comparison.
        Step();
        Take();
        tc.act(world(), p, c);
        Step();
        EXPECT_EQ(Take(), tc.expected);
        // Clean slate for the next case.
        for (Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        // Destruction waits for the end of a frame, so this step is what removes the roots,
        // including any clone. The Take that follows discards the callbacks sent while they go,
        // which would otherwise open the next case's list.
        Step();
        Take();
    }
}

// On a live, active object, AddComponent itself sends Awake and OnEnable. Start waits for the next
// frame and is sent only once, so the second frame holds just the updates.
TEST_F(LifecycleTest, AwakeAndEnableOnAddThenStartBeforeFirstUpdate) {
    Object& a = Make("A");
    world().time().fixedDeltaTime = 1.0;
    a.AddComponent<Probe>();
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.Update", "A.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourStartsOnlyOnceEnabled) {
    Object& a = Make("A");
    world().time().fixedDeltaTime = 1.0;
    auto& probe = a.AddComponent<Probe>();
    probe.SetEnabled(false);
    // Three frames pass without Start or Update. The pending Start is kept, not lost, and comes
    // right after the later OnEnable.
    Step(3);
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    probe.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    Object& a = Make("A");
    a.SetActive(false);
    a.AddComponent<Probe>();
    Step();
    EXPECT_TRUE(Take().empty());
    // Waking happens inside SetActive, so the calls are expected without another Step.
    a.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable"}));
}

TEST_F(LifecycleTest, SceneWakeFollowsExecutionOrderThenSceneOrder) {
    // The lower number runs first, which puts B's Quiet ahead of A's Probe although A was created
    // earlier. With equal order, creation order decides.
    world().SetExecutionOrder({{"Quiet", -10}});
    engine::Scene& scene = world().CreateScene("Test");
    Object& a = world().CreateObject("A", &scene);
    Object& b = world().CreateObject("B", &scene);
    a.AddComponent<Probe>();
    b.AddComponent<Probe>();
    b.AddComponent<Quiet>();
    EXPECT_TRUE(Take().empty()) << "nothing wakes before the scene is live";
    world().MakeLive(scene);
    // Awake and OnEnable run as a pair for each behaviour: A is already enabled when B's Probe
    // wakes.
    EXPECT_EQ(Take(), (Calls{"B.Quiet.Awake", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
}

TEST_F(LifecycleTest, FixedStepsPerFrameFollowAccumulatedTime) {
    struct Case {
        double dt;
        int frames;
        double fixed;
        int expectedSteps;
    };
    // 1/60 s frames with 0.02 s steps: 0.5 s of frames hold 25 steps.
    for (Case c : std::vector<Case>{{1.0 / 60, 30, 0.02, 25}, {0.05, 4, 0.02, 10}, {0.02, 10, 0.02, 10}, {0.5, 1, 0.02, 16}}) {
        SCOPED_TRACE(c.dt);
        // Each case has a world of its own, so no leftover time from an earlier case adds to its
        // steps. Its probes still write to the fixture's list through the global pointer.
        engine::World w;
        w.time().fixedDeltaTime = c.fixed;
        Object& o = w.CreateObject("F");
        o.AddComponent<Probe>();
        w.Step(0);  // starts the behaviour; FixedUpdate only reaches started behaviours
        calls.clear();
        for (int i = 0; i < c.frames; ++i) w.Step(c.dt);
        // Four frames of 0.05 s make 0.2 s, or 10 steps of 0.02 s. The single 0.5 s frame is cut
        // to 1/3 s, which holds 16 whole steps and a remainder.
        int steps = static_cast<int>(std::count(calls.begin(), calls.end(), "F.FixedUpdate"));
        // A frame longer than the maximum delta (1/3 s) only advances time by the maximum.
        EXPECT_EQ(steps, c.expectedSteps);
    }
}

TEST_F(LifecycleTest, TimeScaleZeroFreezesScaledTimeAndFixedSteps) {
    Object& o = Make("F");
    o.AddComponent<Probe>();
    // The behaviour has to be started before time is frozen; otherwise a count of zero fixed steps
    // would prove nothing.
    Step();
    engine::Time::SetTimeScale(0.f);
    float before = engine::Time::time();
    Take();
    Step(10);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "F.FixedUpdate"), 0);
    EXPECT_EQ(engine::Time::time(), before);
    EXPECT_GT(engine::Time::unscaledTime(), before);
}

TEST_F(LifecycleTest, RefReadsTargetUntilEndOfFrameThenNone) {
    Object& a = Make("A");
    auto& probe = a.AddComponent<Probe>();
    engine::Ref<Object> ref(a);
    engine::Ref<Probe> cref(probe);
    world().Destroy(a);
    EXPECT_EQ(ref.Get(), &a) << "destruction takes effect at the end of the frame";
    EXPECT_TRUE(cref);
    // The frame's end destroys the object, after which its address must not be used. Both
    // references, to the object and to its component, have to report none by themselves.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, InstantiateRemapsReferencesInsideTheCopy) {
    Object& root = Make("Root");
    Object& child = Make("Child", &root);
    Object& outside = Make("Outside");
    auto& probe = root.AddComponent<Probe>();
    probe.label = "kept";
    // One reference stays inside the copied tree and the one set below points outside it, since
    // copying must treat the two differently.
    probe.other = child;
    auto& probe2 = child.AddComponent<Probe>();
    probe2.other = outside;
    child.transform().SetLocalPosition({1, 2, 3});

    Object& copy = world().Instantiate(root);
    auto* copied = copy.GetComponent<Probe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->label, "kept");
    ASSERT_TRUE(copied->other);
    EXPECT_NE(copied->other.Get(), &child) << "a reference inside the tree points into the copy";
    EXPECT_EQ(copied->other->name(), "Child");
    // Following the parent link back to the copy shows that the reference leads to the new child
    // in the new tree, not merely to some object named "Child".
    EXPECT_EQ(&copied->other->transform().parent()->object(), &copy);
    auto* copied2 = copied->other->GetComponent<Probe>();
    EXPECT_EQ(copied2->other.Get(), &outside) << "a reference outside the tree is kept";
    EXPECT_EQ(copied->other->transform().localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(LifecycleTest, BehaviourThatThrowsIsLoggedAndOthersRun) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Make("T").AddComponent<Thrower>();
    Make("P").AddComponent<Probe>();
    Step(2);
    // Two log entries for two frames show that a behaviour which throws is not switched off: it is
    // updated, and fails, again in the next frame.
    EXPECT_EQ(log().Count(engine::LogType::Exception, "boom"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "P.Update"), 2);
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachAwakeBehaviours) {
    Make("A").AddComponent<Probe>();
    Object& b = Make("B");
    b.AddComponent<Probe>();
    // B has already woken by now, because its component was added while it was active. It is left
    // out of the pause and quit calls because it is inactive.
    b.SetActive(false);
    Take();
    world().ApplicationPause(true);
    world().ApplicationQuit();
    EXPECT_EQ(Take(), (Calls{"A.Pause", "A.Quit"}));
    EXPECT_TRUE(world().quitting());
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPoseByDefault) {
    Object& a = Make("A");
    Object& b = Make("B");
    a.transform().SetPosition({10, 0, 0});
    b.transform().SetPosition({1, 2, 3});
    // The world position stays at x = 1, so the local one becomes 1 - 10 = -9.
    b.transform().SetParent(&a.transform());
    EXPECT_NEAR(b.transform().position().x, 1.f, 1e-5f);
    EXPECT_NEAR(b.transform().localPosition().x, -9.f, 1e-5f);
    // Passing false keeps the local values instead, so the old local x of -9 becomes the world x.
    b.transform().SetParent(nullptr, false);
    EXPECT_NEAR(b.transform().position().x, -9.f, 1e-5f);
    // A cycle is refused.
    b.transform().SetParent(&a.transform());
    // B is already below A, so this call would close a loop. It leaves A a root and logs one
    // error.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "descendant"), 1);
    EXPECT_EQ(a.transform().Find("B"), &b.transform());
    EXPECT_EQ(world().Find("/A/B"), &b);
}

}  // namespace

namespace {

TEST_F(LifecycleTest, SceneBuilderWakesCodeAndTextObjectsTogether) {
    engine::testing::SceneBuilder b(world(), "Built");
    Object& a = b.Add("A", nullptr, {1, 2, 3});
    b.With<Probe>(a).label = "code";
    // The text object joins the same unloaded scene as the one built in code. Neither wakes until
    // Load, which then wakes them in the order they were added.
    ASSERT_TRUE(b.AddJson(R"({"objects": [{"id": "t", "name": "T", "components": [{"type": "tests.Probe",
        "fields": {"tag": "text"}}]}]})"));
    EXPECT_TRUE(Take().empty());
    b.Load();
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable", "T.Awake", "T.OnEnable"}));
    EXPECT_EQ(world().ActiveScene()->name(), "Built");
    EXPECT_EQ(world().Find("T")->GetComponent<Probe>()->label, "text");
}

}  // namespace

namespace {

TEST_F(LifecycleTest, InstantiateOfAComponentReturnsTheCopysComponent) {
    Object& parent = Make("P");
    Object& child = Make("C", &parent);
    auto& probe = child.AddComponent<Probe>();
    probe.label = "original";
    Probe& copy = world().Instantiate(probe);
    EXPECT_NE(&copy, &probe);
    EXPECT_EQ(copy.object().name(), "C(Clone)");
    EXPECT_EQ(copy.label, "original");
    EXPECT_EQ(copy.transform().parent(), nullptr) << "the copy is a root unless given a parent";
    engine::Transform& t = world().Instantiate(child.transform(), &parent.transform());
    EXPECT_EQ(t.parent(), &parent.transform());
    // The two children are the original and the copy made with a parent; the first copy became a
    // root and is not counted.
    EXPECT_EQ(parent.transform().childCount(), 2);
}

}  // namespace

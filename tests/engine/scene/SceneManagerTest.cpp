/*
 * Requests scene loads and unloads through SceneManager, then steps the world frame by frame to
 * see when they take effect. Requests are queued: the scene list changes during a later Step, and
 * the asynchronous form takes one frame to read and another to activate. Two records show the
 * order of things, the lifecycle calls collected by Take and the events list filled by the
 * handlers in SetUp. Tests empty both before the step they care about, so that the lists hold the
 * effects of that step alone.
 */
#include <gtest/gtest.h>

#include "SceneProbes.h"

namespace scenetest {
namespace {

using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;

// Builds a scene with a single object whose id doubles as its name, which is why the tests can
// find "a1" by name and see it in the recorded calls. The id and type are pasted in without
// escaping, so they must not contain quotes.
std::string OneObject(const std::string& id, const std::string& type = "Recorder") {
    return R"({"objects": [{"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [{"type": ")" + type +
           R"("}]}]})";
}

class SceneManagerTest : public SceneFixture {
protected:
    // The base SetUp runs first, before the files and the build list are written. List order sets
    // the build index: A is 0, B is 1 and Broken is 2. Broken is listed on purpose, so its failure
    // comes from reading the file and not from looking up the name.
    void SetUp() override {
        SceneFixture::SetUp();
        Write("scenes/A.json", OneObject("a1"));
        Write("scenes/B.json", OneObject("b1"));
        Write("scenes/Broken.json", "{\"objects\": [ this is not json");
        BuildList({"scenes/A.json", "scenes/B.json", "scenes/Broken.json"});
        SceneManager::sceneLoaded() += [this](Scene* s, LoadSceneMode m) {
            events.push_back("loaded " + s->name() + " " + engine::EnumName(m));
        };
        SceneManager::sceneUnloaded() += [this](Scene* s) { events.push_back("unloaded " + s->name()); };
        // Either scene may be null and is then written as "-", so the handler must not read a name
        // before checking.
        SceneManager::activeSceneChanged() += [this](Scene* from, Scene* to) {
            events.push_back("active " + (from ? from->name() : std::string("-")) + "->" + (to ? to->name() : std::string("-")));
        };
    }
    std::vector<std::string> events;
};

TEST_F(SceneManagerTest, SingleLoadKeepsObjectsKeptAcrossLoadsAndDestroysTheRest) {
    SceneManager::LoadScene("A");
    EXPECT_EQ(SceneManager::GetSceneByName("A"), nullptr) << "a load takes effect at the end of the frame";
    Step();
    ASSERT_NE(SceneManager::GetSceneByName("A"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    // Keeper and Plain are both made while A is active. Only Keeper is moved out of A's reach, so
    // Plain shares A's fate.
    Object& keeper = Make("Keeper");
    keeper.AddComponent<Probe>();
    engine::DontDestroyOnLoad(keeper);
    Object& plain = Make("Plain");
    plain.AddComponent<Probe>();
    engine::Ref<engine::Object> a1 = world().Find("a1");
    ASSERT_TRUE(a1);
    // Lets the new objects have their first frame, then drops those calls and events, so that what
    // follows shows the load of B and nothing earlier.
    Step();
    Take();
    events.clear();

    SceneManager::LoadScene(1, LoadSceneMode::Single);
    Step();
    // The old scene is finished, object by object, before anything in B wakes. Keeper has a Probe
    // too, so its absence from this list shows that it was not disturbed.
    EXPECT_EQ(Take(), (Calls{"a1.OnDisable", "a1.OnDestroy", "Plain.OnDisable", "Plain.OnDestroy", "b1.Awake",
                             "b1.OnEnable"}));
    // When the loaded event arrives, the old scene is gone and B is already active, so a handler
    // can rely on GetActiveScene.
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded A", "active A->B", "loaded B Single"}));
    EXPECT_FALSE(a1) << "objects of the unloaded scene are gone";
    EXPECT_EQ(world().Find("Keeper"), &keeper);
    // Keeper lives on outside B, but the place that holds it does not count as a loaded scene.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0)->name(), "B");
    EXPECT_EQ(SceneManager::GetSceneByName("A"), nullptr);
    // Start belongs to the frame after the one that loaded the scene, so it needs one more step.
    Step();
    EXPECT_EQ(Take(), (Calls{"b1.Start"}));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnload) {
    SceneManager::LoadScene("A");
    Step();
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A") << "additive loads leave the active scene";
    EXPECT_NE(world().Find("a1"), nullptr);
    EXPECT_NE(world().Find("b1"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1)->name(), "B");
    Step();
    Take();
    events.clear();

    auto op = SceneManager::UnloadSceneAsync("A");
    EXPECT_FALSE(op->isDone());
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Take(), (Calls{"a1.OnDisable", "a1.OnDestroy"}));
    // A was the active scene, so unloading it has to hand that role to the remaining scene B.
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded A", "active A->B"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(world().Find("a1"), nullptr);

    // The last scene stays: one error, nothing unloaded.
    log().Clear();
    // A refused request returns an operation that is done at once, so a caller waiting on it does
    // not hang. The step after it shows that no unload was queued either.
    auto refused = SceneManager::UnloadSceneAsync("B");
    EXPECT_TRUE(refused->isDone());
    Step();
    EXPECT_EQ(log().Count(engine::LogType::Error, "last loaded scene 'B'"), 1);
    EXPECT_NE(world().Find("b1"), nullptr);
}

// Waits for an operation and records the frame it resumed in.
class Waiter : public engine::Behaviour {
    ENGINE_TYPE(Waiter, engine::Behaviour, "tests.scene.Waiter")
public:
    // The operation is taken by value, so the coroutine keeps its own share of it while suspended
    // and can still read progress on resuming.
    engine::Routine Wait(std::shared_ptr<engine::AsyncOperation> op) {
        co_await op;
        resumedAt = engine::Time::frameCount();
        sawProgress = op->progress();
    }
    // Both fields start at -1, a value that neither a frame count nor a progress reading takes, so
    // it means that the routine has not resumed.
    int resumedAt = -1;
    float sawProgress = -1;
};

TEST_F(SceneManagerTest, AsyncLoadProgressAcrossFramesWithActivationHeldBack) {
    engine::TypeRegistry::Register<Waiter>();
    Object& host = Make("Host");
    auto& waiter = host.AddComponent<Waiter>();
    auto op = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    // Set before the first step, because the load would otherwise activate by itself on the second
    // frame.
    op->SetAllowSceneActivation(false);
    int completed = 0;
    op->completed += [&](engine::AsyncOperation*) { completed++; };
    waiter.StartRoutine(waiter.Wait(op));
    EXPECT_EQ(op->progress(), 0.f);

    struct Frame {
        float progress;
        bool done;
    };
    std::vector<Frame> seen;
    // Four frames are more than the two a free load needs, so the hold, and not slow reading, is
    // what keeps it from finishing.
    for (int i = 0; i < 4; ++i) {
        Step();
        seen.push_back({op->progress(), op->isDone()});
    }
    for (auto& f : seen) {
        // Progress stops at 0.9 once the file is read, and the last tenth stands for activation.
        // It is there from the first of the four frames.
        EXPECT_FLOAT_EQ(f.progress, 0.9f);
        EXPECT_FALSE(f.done);
    }
    EXPECT_TRUE(Take().empty()) << "nothing wakes before activation";
    EXPECT_EQ(SceneManager::GetSceneByName("B"), nullptr);
    EXPECT_EQ(world().Find("b1"), nullptr);

    op->SetAllowSceneActivation(true);
    // The next Step is the frame that activates. If the count is now 6, activation happens in 7
    // and the waiter resumes in 8.
    const int activationFrame = engine::Time::frameCount() + 1;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(op->scene(), SceneManager::GetSceneByName("B"));
    EXPECT_EQ(Take(), (Calls{"b1.Awake", "b1.OnEnable"}));
    // The operation is done, but the routine has not yet run in the activation frame, so the field
    // still holds its starting value.
    EXPECT_EQ(waiter.resumedAt, -1);
    Step();
    EXPECT_EQ(waiter.resumedAt, activationFrame + 1) << "the waiting routine resumes on the next frame";
    EXPECT_FLOAT_EQ(waiter.sawProgress, 1.f);
}

TEST_F(SceneManagerTest, AsyncLoadReadsOnALaterFrameThanTheRequest) {
    Step();
    auto op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    EXPECT_EQ(op->progress(), 0.f);
    Step();  // read
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    Step();  // activated
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(world().Find("b1"), nullptr);
}

TEST_F(SceneManagerTest, BrokenOrUnknownScenesLeaveLoadedScenesUntouched) {
    SceneManager::LoadScene("A");
    // The first step loads A and the second lets its Start run, so the calls dropped here cannot
    // be mistaken for effects of a failed request.
    Step(2);
    Take();
    log().Clear();
    struct Case {
        const char* name;
        std::function<void()> request;
        const char* error;
    };
    std::vector<Case> cases = {
        {"not json", [] { SceneManager::LoadScene("Broken"); }, "scenes/Broken.json: not a scene file"},
        {"async not json", [] { SceneManager::LoadSceneAsync(2); }, "scenes/Broken.json: not a scene file"},
        {"unknown name", [] { SceneManager::LoadScene("Nowhere"); }, "'Nowhere' is not in the build list"},
        {"index out of range", [] { SceneManager::LoadScene(7); }, "build index 7 is not in the build list"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.request();
        // Three frames cover the slowest case, an asynchronous load with its read and activation
        // frames, and leave one over in which a late effect would show.
        Step(3);
        EXPECT_EQ(log().Count(engine::LogType::Error), 1);
        EXPECT_EQ(log().Count(engine::LogType::Error, c.error), 1);
        EXPECT_TRUE(Take().empty()) << "nothing was disabled or destroyed";
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
        EXPECT_NE(world().Find("a1"), nullptr);
        log().Clear();
    }
    // A failed load still completes, with a null scene. Being done therefore does not mean
    // success, and callers have to check scene().
    auto failed = SceneManager::LoadSceneAsync("Broken");
    Step(2);
    EXPECT_TRUE(failed->isDone());
    EXPECT_EQ(failed->scene(), nullptr);
}

}  // namespace
}  // namespace scenetest

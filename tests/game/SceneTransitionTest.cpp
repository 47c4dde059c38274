/*
 * Runs scene changes frame by frame and checks their order: slide-in, load or unload, callback,
 * slide-out. Build sets up two hospitals and a map and starts in H1; a test then begins a
 * transition and steps until SceneLoader is idle. SlideInFinished on the canvas is the shared sign
 * that the screen is covered. Failed, timed-out and refused transitions must leave the player in
 * the current hospital with a log entry.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/SceneLoader.h"
#include "game/ui/UniversalCanvas.h"
#include "GameFixture.h"
#include "TestScenes.h"

namespace {

using hospital::LevelManager;
using hospital::SceneLoader;
using hospital::UniversalCanvas;
using namespace hospital::testing;

class SceneTransitionTest : public GameFixture {
protected:
    // Passing false gives a transition animation without the event that reports the end of the
    // slide-in, which the time-out test needs. The function returns void because the ASSERT inside
    // requires it.
    void Build(bool withEvent = true) {
        WriteResource("anim/Transition", TransitionController(withEvent));
        WriteResource("levels/H1", LevelData(1));
        WriteResource("levels/H2", LevelData(2));
        WriteScene("Boot", R"({"objects": []})");
        WriteScene("H1", HospitalScene(1));
        WriteScene("H2", HospitalScene(2));
        WriteScene("MapScene", R"({"objects": [{"id": "m", "name": "Map", "parent": null, "active": true, "components": []}]})");
        // The position in this list is the build index: H1 is 1, H2 is 2 and MapScene is 3. Boot
        // fills index 0 so that level numbers and build indexes agree.
        SetBuildList({"Boot", "H1", "H2", "MapScene"});
        ASSERT_TRUE(engine::SceneManager::LoadFirstScene(1));
    }
    // Steps until the condition holds; the number of frames it took, or -1.
    int StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // A frame runs before the first check, so a condition that already holds still costs one
        // frame and returns 1. Callers compare with 0 to tell success from running out of frames.
        for (int i = 1; i <= maxFrames; ++i) {
            Step();
            if (done()) return i;
        }
        return -1;
    }
    static bool MapLoaded() { return engine::SceneManager::GetSceneByName("MapScene") != nullptr; }
    static bool Idle() { return !SceneLoader::Instance()->IsTransitioning(); }
};

TEST_F(SceneTransitionTest, CopiesInTheNextHospitalDestroyThemselvesAndTheFirstOnesServe) {
    Build();
    SceneLoader* loader = SceneLoader::Instance();
    UniversalCanvas* canvas = UniversalCanvas::Instance();
    ASSERT_TRUE(loader && canvas);
    LevelManager::Instance()->OpenLevel(2);
    // Covered before the load; the slide-out follows the load's end.
    EXPECT_GT(StepUntil([] { return UniversalCanvas::Instance()->SlideInFinished; }), 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "H1");
    ASSERT_GT(StepUntil(Idle), 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "H2");
    EXPECT_FALSE(canvas->SlideInFinished);
    EXPECT_EQ(LevelManager::Instance()->LevelIndex(), 2);
    // One more frame lets the copies brought by H2 go before the loaders are counted.
    Step();
    EXPECT_EQ(SceneLoader::Instance(), loader);
    EXPECT_EQ(UniversalCanvas::Instance(), canvas);
    EXPECT_EQ(world().FindObjectsOfType<SceneLoader>().size(), 1u);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(SceneTransitionTest, MapOpensWithOneAndClosesWithAnyOtherValueRunningTheCallbackBeforeTheSlideOut) {
    Build();
    SceneLoader* loader = SceneLoader::Instance();
    struct Case {
        int isOpen;
        bool loadedAfter;
        bool withCallback;
    };
    // The cases share one scene and run in order, each opening or closing what the one before
    // left. The third leaves the callback empty, and the last closes with 2 to show that closing
    // is not tied to 0.
    for (Case c : {Case{1, true, true}, Case{0, false, true}, Case{1, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.isOpen);
        int calls = 0;
        bool coveredAtCallback = false;
        engine::Delegate<void()> cb;
        // The callback writes to locals of this pass, so the transition has to end before the pass
        // does; the wait for idle below ensures it. The cover is sampled inside the callback
        // because it is gone by the time the loader is idle.
        if (c.withCallback) cb = [&] {
            ++calls;
            coveredAtCallback = UniversalCanvas::Instance()->SlideInFinished;
        };
        loader->ToggleMap(c.isOpen, cb);
        ASSERT_GT(StepUntil(Idle), 0);
        EXPECT_EQ(MapLoaded(), c.loadedAfter);
        EXPECT_EQ(calls, c.withCallback ? 1 : 0);
        if (c.withCallback) {
            EXPECT_TRUE(coveredAtCallback);
        }
        EXPECT_FALSE(UniversalCanvas::Instance()->SlideInFinished);
    }
    // H1 is still active after two openings, so the map is loaded beside it and not in its place.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "H1");
}

TEST_F(SceneTransitionTest, LevelManagerHidesTheHospitalWhileTheMapIsOpen) {
    Build();
    LevelManager::Instance()->OpenMapScene();
    ASSERT_GT(StepUntil(Idle), 0);
    EXPECT_TRUE(MapLoaded());
    EXPECT_EQ(world().Find("Light"), nullptr);  // inactive objects are not found
    // Choosing the open hospital on the map only closes it.
    LevelManager::Instance()->OpenLevel(1);
    ASSERT_GT(StepUntil(Idle), 0);
    EXPECT_FALSE(MapLoaded());
    // The same lookup failed while the map was open, so the objects were only made inactive and
    // not destroyed.
    EXPECT_NE(world().Find("Light"), nullptr);
    EXPECT_NE(world().Find("MainCanvas"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "H1");
}

TEST_F(SceneTransitionTest, ASlideInThatNeverFinishesSlidesOutWithAnErrorAfterTheTimeOut) {
    Build(/*withEvent=*/false);
    int calls = 0;
    SceneLoader::Instance()->ToggleMap(1, [&] { ++calls; });
    int frames = StepUntil(Idle);
    // The loader waits for the full time-out at 60 frames a second, give or take two. StepUntil
    // gives up after 600 frames, so a time-out above ten seconds would need a larger limit in this
    // test.
    EXPECT_NEAR(frames, static_cast<int>(SceneLoader::kSlideInTimeout * 60), 2);
    EXPECT_FALSE(MapLoaded());
    // The callback belongs to a completed load, and without a covered screen no load is started.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log().Count(engine::LogType::Error, "slide-in did not finish"), 1);
    EXPECT_EQ(UniversalCanvas::Instance()->transitionCanvas->GetCurrentAnimatorStateInfo(0).IsName("SlideOut"), true);
}

TEST_F(SceneTransitionTest, AFailedLoadSlidesOutWithAnErrorAndKeepsTheHospital) {
    Build();
    // The build list ends at index 3, so 7 names no scene.
    SceneLoader::Instance()->ChangeLevel(7);
    ASSERT_GT(StepUntil(Idle), 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "H1");
    EXPECT_EQ(log().Count(engine::LogType::Error, "build index 7 did not load"), 1);
    EXPECT_FALSE(UniversalCanvas::Instance()->SlideInFinished);
    EXPECT_TRUE(UniversalCanvas::Instance()->transitionCanvas->GetCurrentAnimatorStateInfo(0).IsName("SlideOut"));

    // Unloading a map that is not open fails the same way, without the completion step.
    int calls = 0;
    SceneLoader::Instance()->ToggleMap(0, [&] { ++calls; });
    ASSERT_GT(StepUntil(Idle), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log().Count(engine::LogType::Error, "did not unload"), 1);
}

TEST_F(SceneTransitionTest, ASecondTransitionWhileOneRunsIsRefusedWithAWarning) {
    Build();
    SceneLoader* loader = SceneLoader::Instance();
    loader->ToggleMap(1, nullptr);
    // Called in the same frame as ToggleMap, so the first transition must count as running from
    // the moment that call returns.
    loader->ChangeLevel(2);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "refused the level transition"), 1);
    ASSERT_GT(StepUntil(Idle), 0);
    EXPECT_TRUE(MapLoaded());
    // H1 and not H2: the refused request is dropped rather than kept for later.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "H1");
    // Once idle, the next one runs.
    loader->ToggleMap(0, nullptr);
    ASSERT_GT(StepUntil(Idle), 0);
    EXPECT_FALSE(MapLoaded());
}

}  // namespace

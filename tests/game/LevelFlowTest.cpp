/*
 * Opens small hospital scenes through a build list and checks which scene ends up active, which
 * preferences are stored and which analytics calls were logged. Tests seed the preferences before
 * they load a scene, because the launch decisions are already made while it loads. Frames are then
 * stepped, singly or until the scene loader is idle, before the outcome is read. The counting
 * helpers search the whole call log since SetUp, so a count that stays at 1 means nothing was sent
 * again.
 */
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/SceneLoader.h"
#include "game/managers/StatController.h"
#include "GameFixture.h"
#include "TestScenes.h"

namespace {

using engine::Prefs;
using hospital::GameManager;
using hospital::LevelManager;
using hospital::SceneLoader;
using namespace hospital::testing;

class LevelFlowTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        WriteResource("anim/Transition", TransitionController());
        // Hospitals 0 and 12 get files here but are not in the default build list. Tests that need
        // them set a list of their own.
        for (int n : {0, 1, 2, 12}) WriteResource("levels/H" + std::to_string(n), LevelData(n));
        WriteScene("Boot", R"({"objects": []})");
        for (int n : {0, 1, 2, 12}) WriteScene("H" + std::to_string(n), HospitalScene(n));
        WriteScene("MapScene", R"({"objects": []})");
        // With Boot at index 0, the build index equals the hospital number for 1 and 2, and the
        // map is index 3.
        SetBuildList({"Boot", "H1", "H2", "MapScene"});
    }
    void Open(int buildIndex) { ASSERT_TRUE(engine::SceneManager::LoadFirstScene(buildIndex)); }
    void RunUntilIdle() {
        // Gives up after 600 frames without failing, so the caller has to check the active scene
        // afterwards.
        for (int i = 0; i < 600 && SceneLoader::Instance()->IsTransitioning(); ++i) Step();
    }
    std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }
    // Each matching call adds one, so stage 1001 counts the starts whose progression01 is
    // "stage_1001".
    int Stages(int stage) {
        int n = 0;
        // The SDK passes each stage start on to the game-analytics service as a progression start.
        for (auto& c : Calls("GameAnalytics", "AddProgressionEvent"))
            n += c.args["status"] == "Start" && c.args["progression01"] == "stage_" + std::to_string(stage);
        return n;
    }
    // `call` only picks the last part of the event name: SendFunnel_Open gives "Open" and anything
    // else "Start". With "firstopen_level2" and SendFunnel_Start it counts
    // "Tutorial:firstopen_level2:Start".
    int Funnels(const char* call, const char* label) {
        int n = 0;
        // ... and each funnel step as the design event "Tutorial:<label>:<action>".
        const std::string action = std::string(call) == "SendFunnel_Open" ? "Open" : "Start";
        for (auto& c : Calls("GameAnalytics", "AddDesignEvent"))
            n += c.args["eventName"] == "Tutorial:" + std::string(label) + ":" + action;
        return n;
    }
};

TEST_F(LevelFlowTest, FirstLaunchReportsOnceAndRaisesTheHighestLevel) {
    Open(1);
    Step();
    EXPECT_EQ(Prefs::GetInt("FirstTimeOpenGame"), 1);
    EXPECT_EQ(Prefs::GetInt("CurrentHighestLevel"), 1);
    EXPECT_EQ(Funnels("SendFunnel_Open", "firstopen"), 1);
    EXPECT_EQ(Stages(1001), 1);
    EXPECT_EQ(hospital::StatController::Instance()->CurrentStepID(), 1001);
    EXPECT_FALSE(GameManager::Instance()->GameStarted());
    // The game must not count as started after the first frame, but must be by the end of these
    // 30.
    Step(30);
    EXPECT_TRUE(GameManager::Instance()->GameStarted());

    // Another hospital scene later: nothing is reported again.
    engine::SceneManager::LoadScene(1);
    Step(2);
    EXPECT_EQ(Funnels("SendFunnel_Open", "firstopen"), 1);
    EXPECT_EQ(Stages(1001), 1);
}

TEST_F(LevelFlowTest, AClosedAppReopensItsLastHospitalWithoutTouchingTheHighestLevel) {
    Prefs::SetInt("GameClosed", 1);
    Prefs::SetInt("LastOpenedLevel", 2);
    Open(1);
    // Read before any frame is stepped, so the marker has to be cleared during the load itself.
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("GameClosed", -1), 0);
    EXPECT_FALSE(Prefs::HasKey("CurrentHighestLevel"));  // hospital 1 stopped at the redirect
    RunUntilIdle();
    EXPECT_EQ(Active(), "H2");
    EXPECT_EQ(Prefs::GetInt("CurrentHighestLevel"), 2);
    EXPECT_EQ(Prefs::GetInt("FirstTimeEnterLevel2"), 1);
    EXPECT_EQ(Prefs::GetInt("HighestLevel"), 2);
    EXPECT_EQ(Prefs::GetInt("CurrentStepID"), 1017);
    EXPECT_EQ(Funnels("SendFunnel_Start", "firstopen_level2"), 1);
    EXPECT_EQ(Stages(1017), 1);

    // The second entry sends nothing.
    engine::SceneManager::LoadScene(2);
    Step(2);
    EXPECT_EQ(Stages(1017), 1);
}

TEST_F(LevelFlowTest, ALastOpenedLevelThatNamesNoHospitalIsNotOpened) {
    // One value past the end of the four-entry list, the boot scene, the map and a negative
    // number: each must leave hospital 1 open.
    for (int bad : {9, 0, 3 /* the map */, -1}) {
        SCOPED_TRACE(bad);
        // Cleared on each pass, so the warning count of 1 below belongs to this value alone.
        log().Clear();
        Prefs::SetInt("GameClosed", 1);
        Prefs::SetInt("LastOpenedLevel", bad);
        engine::SceneManager::LoadScene(1);
        Step(3);
        EXPECT_EQ(Active(), "H1");
        EXPECT_FALSE(SceneLoader::Instance()->IsTransitioning());
        EXPECT_EQ(Prefs::GetInt("GameClosed", -1), 0);
        EXPECT_EQ(Prefs::GetInt("CurrentHighestLevel"), 1);  // the wake step went on
        EXPECT_EQ(log().Count(engine::LogType::Warning, "names no hospital in the build list"), 1);
    }
}

TEST_F(LevelFlowTest, PauseQuitAndResumeWriteTheClosedMarkers) {
    Open(2);
    Step();
    // Pausing leaves the same marker as quitting, since a paused app may never come back. Resuming
    // takes it away again.
    world().ApplicationPause(true);
    EXPECT_EQ(Prefs::GetInt("GameClosed"), 1);
    EXPECT_EQ(Prefs::GetInt("LastOpenedLevel"), 2);
    world().ApplicationPause(false);
    EXPECT_EQ(Prefs::GetInt("GameClosed", -1), 0);
    world().ApplicationQuit();
    EXPECT_EQ(Prefs::GetInt("GameClosed"), 1);
    EXPECT_EQ(LevelManager::Instance(), nullptr);
}

TEST_F(LevelFlowTest, HospitalZeroWithTheClosedMarkerJumpsToTheLastHospital) {
    SetBuildList({"H0", "H1", "H2", "MapScene"});
    Prefs::SetInt("GameClosed", 1);
    Prefs::SetInt("LastOpenedLevel", 2);
    Open(0);
    EXPECT_TRUE(log().Contains("Not happening"));
    // Loading hospital 0 must not overwrite the stored level, or the jump would lose its target.
    EXPECT_EQ(Prefs::GetInt("LastOpenedLevel"), 2);
    RunUntilIdle();
    EXPECT_EQ(Active(), "H2");
}

TEST_F(LevelFlowTest, UnlockLevelOnlyRaisesAndThePrefixIsTheWholeNumber) {
    // H12 sits at build index 4, so a prefix of "12" can only come from the hospital's number, and
    // from both of its digits.
    SetBuildList({"Boot", "H1", "H2", "MapScene", "H12"});
    WriteScene("H12", HospitalScene(12));
    Open(4);
    LevelManager* lm = LevelManager::Instance();
    EXPECT_EQ(lm->LevelIndexString() + "Progression", "12Progression");
    EXPECT_EQ(lm->CurrentHighestLevel, 12);
    // 5 is below the current 12 and changes nothing, while 13 raises both the field and the stored
    // preference.
    lm->UnlockLevel(5);
    EXPECT_EQ(Prefs::GetInt("CurrentHighestLevel"), 12);
    lm->UnlockLevel(13);
    EXPECT_EQ(lm->CurrentHighestLevel, 13);
    EXPECT_EQ(Prefs::GetInt("CurrentHighestLevel"), 13);
}

}  // namespace

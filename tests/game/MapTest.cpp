/*
 * Loads hospital 1, opens the map scene over the level manager and checks the buildings' lock
 * states, what counts as a tap, and who has control afterwards. Build stores the highest level and
 * writes all scenes before the first load, and OpenMap then waits for the transition to end. Taps
 * are scripted mouse input aimed at a building's position on the screen, and their effect is read
 * from whether the level info object is active.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameFixture.h"
#include "TestScenes.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/SceneLoader.h"
#include "game/map/MapControl.h"

namespace {

using hospital::LevelManager;
using hospital::PlayerManager;
using hospital::SceneLoader;
using namespace hospital::testing;

// Hospital 1 with a player manager, and a map of two buildings whose colliders sit in their
// unlocked looks, seen from straight above.
class MapTest : public GameFixture {
protected:
    static std::string Building(int n, float x) {
        // All ids start with this prefix, so building 2 uses h2, h2A, h2U, h2L, h2Here and
        // h2Closed, and MapControl's list refers to h1 and h2. Every building starts out locked.
        // Its collider is on the inactive Unlocked child, so there is nothing to hit until the map
        // activates that child.
        const std::string h = "h" + std::to_string(n), name = "Hospital" + std::to_string(n);
        return R"({"id": ")" + h + R"(", "name": ")" + name + R"(", "parent": null, "active": true, "transform": {"position": [)" +
               std::to_string(x) + R"(, 0, 0]}, "components": [{"type": "hospital.MapHospital", "fields": {
                 "_levelData": {"asset": "levels/H)" + std::to_string(n) + R"("}, "_unlocked": {"ref": ")" + h + R"(U"},
                 "_locked": {"ref": ")" + h + R"(L"}, "_youAreHere": {"ref": ")" + h + R"(Here"}, "_closed": {"ref": ")" + h + R"(Closed"},
                 "CameraAnchor": {"ref": ")" + h + R"(A", "component": "engine.Transform"}}}]},
               {"id": ")" + h + R"(A", "name": "Anchor", "parent": ")" + h + R"(", "active": true, "transform": {"position": [0, 20, 0]}, "components": []},
               {"id": ")" + h + R"(U", "name": "Unlocked", "parent": ")" + h + R"(", "active": false, "components": [
                 {"type": "engine.BoxCollider", "fields": {"size": [2, 2, 2], "center": [0, 1, 0]}}]},
               {"id": ")" + h + R"(L", "name": "Locked", "parent": ")" + h + R"(", "active": true, "components": []},
               {"id": ")" + h + R"(Here", "name": "YouAreHere", "parent": ")" + h + R"(", "active": false, "components": []},
               {"id": ")" + h + R"(Closed", "name": "Closed", "parent": ")" + h + R"(", "active": false, "components": []})";
    }
    void Build(int highest) {
        // Stored before any scene loads, since the buildings' lock states follow from it.
        engine::Prefs::SetInt("CurrentHighestLevel", highest);
        WriteResource("anim/Transition", TransitionController(true));
        WriteResource("levels/H1", LevelData(1));
        WriteResource("levels/H2", LevelData(2));
        WriteScene("Boot", R"({"objects": []})");
        std::string h1 = HospitalScene(1);
        // Inserts the player manager before the last two characters, so the text from
        // HospitalScene must end in exactly "]}" with nothing after it.
        h1.insert(h1.size() - 2, "," + Obj("players", "PlayerManager", R"({"type": "hospital.PlayerManager", "fields": {}})"));
        WriteScene("H1", h1);
        WriteScene("H2", HospitalScene(2));
        WriteScene("MapScene", std::string(R"({"objects": [
            {"id": "cam", "name": "MapCamera", "parent": null, "active": true, "transform": {"position": [0, 20, 0], "rotation": [90, 0, 0]},
             "components": [{"type": "engine.Camera", "fields": {"orthographic": true, "orthographicSize": 5.5}}]},
            {"id": "info", "name": "LevelInfo", "parent": null, "active": false, "components": [
              {"type": "hospital.LevelInfo", "fields": {"_hospitalName": {"ref": "infoName", "component": "engine.ui.Text"}}}]},
            {"id": "infoName", "name": "Name", "parent": "info", "active": true, "components": [
              {"type": "engine.ui.RectTransform", "fields": {}}, {"type": "engine.ui.Text", "fields": {}}]},)") +
                   Building(1, -3) + "," + Building(2, 3) + "," +
                   R"({"id": "map", "name": "Map", "parent": null, "active": true, "components": [{"type": "hospital.MapControl", "fields": {
                       "_mapCamera": {"ref": "cam", "component": "engine.Camera"}, "_levelInfo": {"ref": "info", "component": "hospital.LevelInfo"},
                       "_hospitals": [{"ref": "h1", "component": "hospital.MapHospital"}, {"ref": "h2", "component": "hospital.MapHospital"}]}}]}]})");
        SetBuildList({"Boot", "H1", "H2", "MapScene"});
        ASSERT_TRUE(engine::SceneManager::LoadFirstScene(1));
        Step(2);
    }
    int StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // Steps before it asks, so the result is the number of frames taken, at least 1. It is -1
        // if the condition never held, which the callers' check for more than 0 turns into a
        // failure.
        for (int i = 1; i <= maxFrames; ++i) {
            Step();
            if (done()) return i;
        }
        return -1;
    }
    static bool Idle() { return !SceneLoader::Instance()->IsTransitioning(); }
    void OpenMap() {
        LevelManager::Instance()->OpenMapScene();
        ASSERT_GT(StepUntil(Idle), 0);
        Step(2);  // the map notes that no press is down
    }
    engine::Object* Any(const std::string& path) {
        // Builds each object's full path from its parents' names and compares it whole, without a
        // leading slash, as in "Hospital1/Unlocked". Inactive objects are found too, which the
        // checks on hidden looks depend on. The first match wins, and null means there is none.
        for (engine::Object* o : world().AllObjects()) {
            std::string p = o->name();
            for (auto* t = o->transform().parent(); t; t = t->parent()) p = t->object().name() + "/" + p;
            if (p == path) return o;
        }
        return nullptr;
    }
    glm::vec2 ScreenOf(const char* building) {
        auto* cam = Any("MapCamera")->GetComponent<engine::Camera>();
        // Aims one unit above the building's origin, at the centre of its collider, and drops the
        // depth of the screen point.
        return glm::vec2(cam->WorldToScreenPoint(Any(building)->transform().position() + glm::vec3(0, 1, 0)));
    }
    // A press at `from`, held `frames` frames, released at `to`.
    void Press(glm::vec2 from, glm::vec2 to, int frames) {
        // The position is set before the button, so the press begins at `from`. The move to `to`
        // gets a frame of its own with the button still down, so a drag is seen before the release
        // and the button is held for `frames` + 1 frames in all. The last 20 frames leave time for
        // the info to appear.
        engine::Input::ScriptMousePosition(from);
        engine::Input::ScriptMouseButton(0, true);
        Step(frames);
        engine::Input::ScriptMousePosition(to);
        Step();
        engine::Input::ScriptMouseButton(0, false);
        Step(20);
    }
    bool InfoShown() { return Any("LevelInfo")->activeSelf(); }
};

TEST_F(MapTest, LockStatesFollowTheHighestHospitalAndALockedBuildingTakesNoTap) {
    Build(1);
    OpenMap();
    EXPECT_TRUE(Any("Hospital1/Unlocked")->activeSelf());
    EXPECT_FALSE(Any("Hospital2/Unlocked")->activeSelf());
    EXPECT_TRUE(Any("Hospital2/Locked")->activeSelf());
    EXPECT_TRUE(Any("Hospital1/YouAreHere")->activeSelf());
    EXPECT_TRUE(Any("Hospital2/Closed")->activeSelf());
    // Tapped before hospital 1, while the info is still hidden. Afterwards an open info would
    // prove nothing about this building.
    Press(ScreenOf("Hospital2"), ScreenOf("Hospital2"), 3);
    EXPECT_FALSE(InfoShown());
    Press(ScreenOf("Hospital1"), ScreenOf("Hospital1"), 3);
    ASSERT_TRUE(InfoShown());
    EXPECT_EQ(Any("LevelInfo/Name")->GetComponent<engine::ui::Text>()->text(), "H1");
}

TEST_F(MapTest, LongPressesAndDragsAreNoTaps) {
    Build(2);
    OpenMap();
    const glm::vec2 at = ScreenOf("Hospital2");
    struct Case {
        int frames;
        glm::vec2 moved;
        bool opens;
    };
    // The first case holds still for 31 frames, just over half a second, which is too long for a
    // tap. The other two are short and differ by one pixel: 101 is a drag, while exactly 100 still
    // counts as a tap.
    for (const Case& c : {Case{30, {0, 0}, false}, Case{3, {101, 0}, false}, Case{3, {100, 0}, true}}) {
        SCOPED_TRACE(c.frames);
        // Hidden again before each case, so an info opened by an earlier one cannot pass for this
        // one's.
        Any("LevelInfo")->SetActive(false);
        Press(at, at + c.moved, c.frames);
        EXPECT_EQ(InfoShown(), c.opens);
    }
}

TEST_F(MapTest, ClosingTheMapGivesControlBack) {
    Build(1);
    // Control is taken away before the map opens and checked again while it is open, so only
    // closing the map can be what gives it back.
    PlayerManager::Instance()->TakeAwayControl();
    OpenMap();
    EXPECT_FALSE(PlayerManager::Instance()->CanControl());
    LevelManager::Instance()->CloseMapScene();
    // Closing also runs a transition, and control is checked only once that has finished.
    ASSERT_GT(StepUntil(Idle), 0);
    EXPECT_TRUE(PlayerManager::Instance()->CanControl());
}

}  // namespace

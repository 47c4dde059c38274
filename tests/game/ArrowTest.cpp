/*
 * Checks how guide arrows are chosen, handed out from a pool and given back, and how the alert
 * camera takes the view and gives it up. The arrow tests create and remove arrows through the
 * manager, then compare its current arrow and the number of idle pool objects. The alert tests
 * raise the camera through a side button or a direct call and read its priority and follow target.
 * Steering, from a finger, the keys or a script, is what returns the view, and that takes a step
 * to be noticed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FloorFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/AlertManager.h"
#include "game/hud/ArrowManager.h"
#include "game/hud/ArrowObject.h"
#include "game/hud/SideButton.h"
#include "game/managers/PoolManager.h"

namespace {

using hospital::ArrowManager;
using hospital::ArrowObject;

// The pool holds two arrows, so the tests can have two out at once and count exactly what came
// back.
class ArrowTest : public hospital::testing::FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        // The template and the pool entry come before BuildFloor, which sets up the floor they
        // belong to.
        WriteResource("templates/Arrow", R"({"template": true, "objects": [{"id": "r", "name": "Arrow", "parent": null,
            "active": true, "components": [{"type": "hospital.ArrowObject", "fields": {}}]}]})");
        _extraPools = R"(, {"Object": {"asset": "templates/Arrow"}, "Amount": 2})";
        BuildFloor(R"({"id": "am", "name": "ArrowManager", "parent": null, "active": true, "components": [
            {"type": "hospital.ArrowManager", "fields": {}}]})");
    }
    ArrowManager& am() { return *ArrowManager::Instance(); }
    // Arrows waiting in the pool (inactive under the pool parent).
    int Idle() {
        int n = 0;
        // `rfind("Arrow", 0) == 0` is a prefix test, so pooled copies whose names carry a suffix
        // count too. Arrows in use are left out because they are active.
        for (auto* t : world().Find("/Pools")->transform().children())
            if (t->object().name().rfind("Arrow", 0) == 0 && !t->object().activeSelf()) ++n;
        return n;
    }
};

// Three targets are enough to tell the rules apart: the important arrow first, then the newest
// optional one (bed) before the older one (desk).
TEST_F(ArrowTest, TheImportantArrowLeadsThenTheNewestOptionalOne) {
    auto& stack = Make("Stack").transform();
    auto& desk = Make("Desk").transform();
    auto& bed = Make("Bed").transform();
    am().CreateImportantArrow(stack);
    engine::Object* toDesk = am().CreateOptionalArrow(desk);
    engine::Object* toBed = am().CreateOptionalArrow(bed);
    ASSERT_NE(toDesk, nullptr);
    ASSERT_NE(toBed, nullptr);
    EXPECT_EQ(am().CurrentArrow()->ObjPointingAt(), &stack);  // optional arrows wait behind it
    EXPECT_EQ(toBed->transform().parent(), &bed);
    // The arrow becomes a child of its target and sits 4 units above it, so it moves along with
    // the target.
    EXPECT_EQ(toBed->transform().localPosition(), glm::vec3(0, 4, 0));

    // Removes whichever arrow is current, here the important one; the optional arrows behind it
    // stay.
    am().RemoveCurrentArrow();
    EXPECT_EQ(am().ImportantArrow(), nullptr);
    EXPECT_EQ(am().CurrentArrow()->ObjPointingAt(), &bed);
    am().RemoveOptionalArrow(toDesk);  // not current: the current one stays
    EXPECT_EQ(am().CurrentArrow()->ObjPointingAt(), &bed);
    // The bed's arrow goes, and the desk's was already taken out above, so nothing is left to
    // become current.
    am().RemoveCurrentArrow();
    EXPECT_EQ(am().CurrentArrow(), nullptr);
    EXPECT_EQ(am().OptionalCount(), 0);
}

TEST_F(ArrowTest, EveryArrowGoesBackToItsPoolExactlyOnce) {
    // Taken as a baseline, so the later checks compare differences and not the pool's absolute
    // size.
    const int idle = Idle();
    auto& a = Make("A").transform();
    auto& b = Make("B").transform();
    am().CreateImportantArrow(a);
    am().CreateImportantArrow(b);  // replaces the first, which goes back
    // Two arrows were created but just one is out, which shows that the replaced one was returned
    // and not lost.
    EXPECT_EQ(Idle(), idle - 1);
    EXPECT_EQ(am().CurrentArrow()->ObjPointingAt(), &b);
    engine::Object* opt = am().CreateOptionalArrow(a);
    am().RemoveOptionalArrow(opt);
    am().RemoveOptionalArrow(opt);  // a second return is refused
    am().RemoveCurrentArrow();
    EXPECT_EQ(Idle(), idle);
    // Handed out again, the two arrows are two different objects.
    engine::Object* x = am().CreateOptionalArrow(a);
    engine::Object* y = am().CreateOptionalArrow(b);
    // Idle() counts objects, so it can't see one object queued twice. Handing out two arrows can:
    // a double return would give the same object for both.
    EXPECT_NE(x, y);
}

// The steering object is passed as the player manager's control detection, so switching it on
// stands for a finger on the joystick.
class AlertTest : public hospital::testing::FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        BuildFloor(R"({"id": "alerts", "name": "AlertManager", "parent": null, "active": true, "components": [
            {"type": "hospital.AlertManager", "fields": {"_alertCam": {"ref": "alertCam", "component": "engine.VirtualCamera"},
              "_medShelf": {"ref": "shelves", "component": "engine.Transform"}, "_naviRedDot": {"ref": "dot"}}}]},
          {"id": "alertCam", "name": "CM Alert", "parent": null, "active": true, "components": [
            {"type": "engine.VirtualCamera", "fields": {"priority": 1}}]},
          {"id": "shelves", "name": "Shelves", "parent": null, "active": true, "components": []},
          {"id": "room", "name": "Room", "parent": null, "active": true, "components": []},
          {"id": "hud", "name": "HUD", "parent": null, "active": true, "components": []},
          {"id": "dot", "name": "RedDot", "parent": "hud", "active": false, "components": []},
          {"id": "steer", "name": "Steering", "parent": "hud", "active": false, "components": [{"type": "engine.ui.RectTransform"}]},
          {"id": "side", "name": "SideButtons", "parent": null, "active": true, "components": [{"type": "hospital.SideButton"}]})",
                   R"(, "_controlDetection": {"ref": "steer"})");
        Step();
    }
    hospital::AlertManager& alerts() { return *hospital::AlertManager::Instance(); }
    engine::VirtualCamera& cam() { return *world().Find("/CM Alert")->GetComponent<engine::VirtualCamera>(); }
    engine::Object& Hud(const char* name) { return world().Find("/HUD")->transform().Find(name)->object(); }
};

TEST_F(AlertTest, TheAlertCameraShowsItsTargetUntilThePlayerSteers) {
    world().Find("/SideButtons")->GetComponent<hospital::SideButton>()->MoveCamMedShelves();
    EXPECT_EQ(cam().priority(), 25);
    EXPECT_EQ(cam().follow(), &world().Find("/Shelves")->transform());
    // Destroying the followed object must neither crash the camera's update nor end the view.
    // Thirty steps leave time for a delayed reaction to show.
    world().Destroy(*world().Find("/Shelves"));
    Step(30);
    EXPECT_EQ(cam().priority(), 25);  // the target is gone, the view stays
    Hud("Steering").SetActive(true);
    Step();
    EXPECT_EQ(cam().priority(), 1);

    Hud("Steering").SetActive(false);
    alerts().MoveCamToRoom(&world().Find("/Room")->transform());
    Step();
    EXPECT_EQ(cam().priority(), 25);
    EXPECT_EQ(cam().follow(), &world().Find("/Room")->transform());
    // The direct way back: the priority drops at once, with no step and no steering.
    alerts().DeactivateCam();
    EXPECT_EQ(cam().priority(), 1);
}

TEST_F(AlertTest, KeysAndScriptedSteeringBringTheViewBackAsAFingerDoes) {
    // The floor's joystick floats over the steering background the player manager watches.
    auto& stick = *world().Find("/Joystick")->GetComponent<engine::Joystick>();
    stick.joystickType = engine::JoystickType::Floating;
    // The cast gives null if the object's transform is not a RectTransform, hence the assertion
    // that follows it.
    stick.background = dynamic_cast<engine::ui::RectTransform*>(&Hud("Steering").transform());
    ASSERT_NE(stick.background.Get(), nullptr);
    struct Steer {
        const char* name;
        std::function<void()> on, off;
    };
    const Steer steers[] = {
        {"keys", [] { engine::Input::ScriptKey("right", true); }, [] { engine::Input::ReleaseAll(); }},
        {"script", [] { engine::Joystick::Script({1, 0}); }, [] { engine::Joystick::Release(); }},
    };
    // Both kinds of input run on one floor, so the second pass also proves that the first left the
    // camera able to be raised again.
    for (const auto& s : steers) {
        SCOPED_TRACE(s.name);
        world().Find("/SideButtons")->GetComponent<hospital::SideButton>()->MoveCamMedShelves();
        Step(3);
        ASSERT_EQ(cam().priority(), 25);
        s.on();
        Step(2);
        EXPECT_EQ(cam().priority(), 1);
        s.off();
        Step();
        // If the input were still held here, the next pass would start while steering and lose its
        // view before its own input began.
        EXPECT_FALSE(hospital::PlayerManager::Instance()->IsControlling());
    }
}

// With nobody critical the click has no target, so the camera keeps its scene priority of 1.
TEST_F(AlertTest, WithoutACriticalPatientItsButtonMovesNothingAndTheRedDotComesOn) {
    world().Find("/SideButtons")->GetComponent<hospital::SideButton>()->MoveCamCriticalPatient();
    EXPECT_EQ(cam().priority(), 1);
    EXPECT_EQ(alerts().AlertTarget(), nullptr);
    alerts().TurnOnRedDot();
    EXPECT_TRUE(Hud("RedDot").activeSelf());
}

}  // namespace

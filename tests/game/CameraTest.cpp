/*
 * Exercises the camera manager's queued shots, held focus, tours and main-camera reset, and the
 * drag panning of a camera rig. Shots are watched through the virtual cameras: a raised priority
 * marks the live one and its follow target shows what it looks at. Several flows can hold the
 * player's control at once, and it comes back when the last of them ends. Time is advanced in
 * small runs placed between the expected changes, so the delays and durations in each test have to
 * be read together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloorFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "game/camera/CameraManager.h"

namespace {

using hospital::CameraManager;
using hospital::DirectCamera;

class CameraTest : public hospital::testing::FloorFixture {
protected:
    // Every camera starts at priority 1, and its id doubles as its name, so V("free0") finds the
    // object that the manager's fields refer to. The two free cameras set the limit for shots
    // shown at the same time.
    void Build() {
        std::string cams;
        for (const char* id : {"main", "tour0", "tour1", "free0", "free1"})
            cams += std::string(R"(, {"id": ")") + id + R"(", "name": ")" + id +
                    R"(", "parent": null, "active": true, "components": [{"type": "engine.VirtualCamera", "fields": {"priority": 1}}]})";
        BuildFloor(R"({"id": "cm", "name": "CameraManager", "parent": null, "active": true, "components": [
            {"type": "hospital.CameraManager", "fields": {"_cam": {"ref": "cam", "component": "engine.Camera"},
              "_mainCam": {"ref": "main", "component": "engine.VirtualCamera"},
              "_openGameCams": [{"ref": "tour0", "component": "engine.VirtualCamera"}, {"ref": "tour1", "component": "engine.VirtualCamera"}],
              "_freeCams": [{"ref": "free0", "component": "engine.VirtualCamera"}, {"ref": "free1", "component": "engine.VirtualCamera"}]}}]})" + cams);
        Step();
    }
    CameraManager& cm() { return *CameraManager::Instance(); }
    engine::VirtualCamera& V(const char* name) { return *world().Find(std::string("/") + name)->GetComponent<engine::VirtualCamera>(); }
    engine::Transform& Target(const char* name) { return Make(name).transform(); }
};

// Timeline: A waits 0.5 s and is live until 1.5 s, then B has no delay and is live until 2.5 s.
// The checks fall at about 0.4, 0.6, 1.6 and 2.7 s.
TEST_F(CameraTest, QueuedShotsPlayInOrderAndControlComesBackOnceAtTheEnd) {
    Build();
    std::vector<std::string> trace;
    auto& a = Target("A");
    auto& b = Target("B");
    cm().AddFreeCamQueue(DirectCamera(&a, 8.f, 0.5f, 1.f, [&] { trace.push_back("A live"); }, [&] { trace.push_back("A end"); },
                                      0.f, {}));
    cm().AddFreeCamQueue(DirectCamera(&b, 9.f, 0.f, 1.f, [&] { trace.push_back("B live"); }, {}, 0.f, {}));  // empty actions
    // Control is taken as soon as a shot is queued, before its delay has passed and without a
    // step.
    EXPECT_FALSE(pm().CanControl());
    EXPECT_TRUE(cm().ControlLockedNow());
    EXPECT_TRUE(cm().IsFreeCamActive());
    Run(0.4);
    EXPECT_EQ(V("free0").priority(), 1);  // waiting out its delay
    Run(0.2);
    EXPECT_EQ(V("free0").priority(), 20);
    EXPECT_EQ(V("free0").follow(), &a);
    EXPECT_FLOAT_EQ(V("free0").orthographicSize(), 8.f);
    Run(1.0);
    EXPECT_EQ(V("free0").priority(), 1);
    EXPECT_EQ(V("free1").priority(), 20);
    EXPECT_EQ(V("free1").follow(), &b);
    EXPECT_FALSE(pm().CanControl());  // still the second shot
    Run(1.1);
    // B's end action is empty and must be skipped without breaking the queue, so the trace has
    // three entries.
    EXPECT_EQ(trace, (std::vector<std::string>{"A live", "A end", "B live"}));
    EXPECT_TRUE(pm().CanControl());
    EXPECT_FALSE(cm().ControlLockedNow());
    EXPECT_FALSE(cm().IsFreeCamActive());
    // The hold count is back at zero, so no shot left a hold behind and none released twice.
    EXPECT_EQ(cm().ControlHolds(), 0);
}

TEST_F(CameraTest, OverlappingShotsNeverShareAFreeCamera) {
    Build();
    auto& a = Target("A");
    auto& b = Target("B");
    auto& c = Target("C");
    // The false keeps this focus on until TurnOffFirstSpawnCam; it occupies free0 through the
    // whole test.
    cm().TriggerFirstSpawnERCam(&a, {}, false);  // held until released
    cm().TriggerFirstSpawnDelayCam(&b, 0.f, 1.f, {});
    Step();
    EXPECT_EQ(V("free0").follow(), &a);
    EXPECT_EQ(V("free1").follow(), &b);
    // A third shot waits until a camera is free instead of taking one in use.
    cm().AddFreeCamQueue(DirectCamera(&c, 10.f, 0.f, 0.5f, {}, {}, 0.f, {}));
    Run(0.5);
    EXPECT_EQ(V("free0").follow(), &a);
    EXPECT_EQ(V("free1").follow(), &b);
    // The delayed shot lasts 1 s, so at 1.1 s free1 is released and the queued shot takes it. The
    // shot held on free0 is untouched.
    Run(0.6);  // the delayed shot has ended: its camera takes the queued one
    EXPECT_EQ(V("free1").follow(), &c);
    EXPECT_EQ(V("free0").follow(), &a);
    EXPECT_EQ(V("free0").priority(), 20);
    EXPECT_FALSE(pm().CanControl());  // the held focus still holds it
    cm().TurnOffFirstSpawnCam();
    // Long enough for the 0.5 s shot on C to end as well; control needs both flows to be over.
    Run(1.0);
    EXPECT_EQ(V("free0").priority(), 1);
    EXPECT_TRUE(pm().CanControl());
}

// The tour lasts 0.5 s for each of two targets and ends near 1 s, while the free shot started
// beside it lasts 2 s. Control must follow the longer one.
TEST_F(CameraTest, ToursVisitTheirTargetsAndControlWaitsForTheLastFlow) {
    Build();
    auto& a = Target("A");
    auto& b = Target("B");
    cm().ToBeUnlocked() = {engine::Ref<engine::Transform>(&a), engine::Ref<engine::Transform>(&b)};
    bool ended = false;
    cm().TriggerNaviCam(0.f, 0.5f, [&] { ended = true; });
    cm().AddFreeCamQueue(DirectCamera(&a, 10.f, 0.f, 2.f, {}, {}, 0.f, {}));
    Step();
    EXPECT_EQ(V("tour0").follow(), &a);
    EXPECT_EQ(V("tour0").priority(), 20);
    EXPECT_EQ(V("tour1").follow(), &b);  // the next camera waits on its target
    Run(0.55);
    // The second camera goes to 21, one above the first, so it wins while the first is still
    // raised at 20.
    EXPECT_EQ(V("tour1").priority(), 21);
    Run(0.6);
    EXPECT_TRUE(ended);
    EXPECT_EQ(V("tour0").priority(), 1);
    EXPECT_EQ(V("tour1").priority(), 1);
    EXPECT_FALSE(pm().CanControl());  // the shot still runs
    Run(1.0);
    EXPECT_TRUE(pm().CanControl());
}

TEST_F(CameraTest, AMainCameraResetKeepsTheDoctorFollowed) {
    Build();
    V("main").SetFollow(&Doc().transform());
    bool moved = false;
    cm().PlayerUnlockResetPos([&] { moved = true; });
    // The follow target is cleared while the reset runs, and the same target has to be put back
    // when it ends.
    EXPECT_EQ(V("main").follow(), nullptr);
    Run(2.0);
    EXPECT_TRUE(moved);
    EXPECT_EQ(V("main").follow(), &Doc().transform());
}

struct DragCase {
    bool touchScreen;  // else the left mouse button
};

class CameraDragTest : public CameraTest, public ::testing::WithParamInterface<DragCase> {
protected:
    void Press(glm::vec2 at, bool down) {
        if (GetParam().touchScreen) engine::Input::ScriptTouch(0, at, down);
        else engine::Input::ScriptPointer(at, down);
    }
};

// Runs once with touch and once with the mouse, and both must give the same movement.
TEST_P(CameraDragTest, PansAgainstTheDragWithinBoundsOnceAnEarlyPressIsReleased) {
    engine::Input::SetTouchSupported(GetParam().touchScreen);
    Press({100, 100}, true);  // already down when panning starts
    BuildFloor(R"({"id": "rig", "name": "Rig", "parent": null, "active": true, "components": [
        {"type": "hospital.CameraMove", "fields": {"minPosition": [-5, -3], "maxPosition": [5, 3], "dragSpeed": 2,
          "moveCamera": true, "_levelInfo": {"ref": "info"}}}]},
      {"id": "ui", "name": "UI", "parent": null, "active": true, "components": []},
      {"id": "info", "name": "LevelInfo", "parent": "ui", "active": false, "components": []})");
    engine::Transform& rig = world().Find("/Rig")->transform();
    engine::Object& info = world().Find("/UI")->transform().Find("LevelInfo")->object();
    const float dt = 1.f / 60.f;
    Step();
    // The press began before the rig existed, so moving 60 pixels with it must not pan. Only a
    // release followed by a new press starts a drag.
    Press({160, 100}, true);
    Step(2);
    EXPECT_EQ(rig.localPosition(), glm::vec3(0.f));

    Press({160, 100}, false);
    Step();
    Press({100, 100}, true);
    Step();  // where the drag starts
    Press({110, 106}, true);
    Step();
    // Movement is minus speed times pixels times frame time: 10 pixels give -2 * 10 / 60, about
    // -0.33 on x, and 6 pixels give -0.2. Screen y drives world z, and the height stays.
    EXPECT_NEAR(rig.localPosition().x, -2.f * 10.f * dt, 1e-5f);
    EXPECT_NEAR(rig.localPosition().z, -2.f * 6.f * dt, 1e-5f);
    EXPECT_EQ(rig.localPosition().y, 0.f);
    // 600 pixels would move the rig by 20 units, so both axes must stop at their minimum, -5 and
    // -3.
    Press({110 + 600, 106 + 600}, true);  // far past both bounds
    Step();
    EXPECT_FLOAT_EQ(rig.localPosition().x, -5.f);
    EXPECT_FLOAT_EQ(rig.localPosition().z, -3.f);

    // The open level-info panel holds the camera.
    info.SetActive(true);
    Press({100, 100}, true);
    Step(2);
    EXPECT_FLOAT_EQ(rig.localPosition().x, -5.f);
    info.SetActive(false);
    // The pointer goes left, so the rig moves towards positive x and leaves the bound it rested
    // on.
    Press({40, 100}, true);
    Step();
    EXPECT_GT(rig.localPosition().x, -5.f);
}

// The names make a failing case show up as Touch or Mouse instead of an index.
INSTANTIATE_TEST_SUITE_P(Pointers, CameraDragTest, ::testing::Values(DragCase{true}, DragCase{false}),
                         [](const auto& info) { return info.param.touchScreen ? "Touch" : "Mouse"; });

}  // namespace

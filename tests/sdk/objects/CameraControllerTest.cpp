/*
 * Runs the camera controller, the drag input, the spinning component and the behaviour shortcuts
 * in a simulated world and checks what they leave behind. SetUp builds one main camera, a
 * controller with three named poses and two curves, and the tests then move time on with Step,
 * where the expectations take sixty steps as one second. Refused calls are checked by counting
 * lines in the world's log, next to the camera pose, which must stay or jump as the case demands.
 * The controller's lists have to be filled while its host is still inactive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineRegistration.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/camera/Camera.h"
#include "engine/core/Invoker.h"
#include "engine/input/Input.h"
#include "engine/testing/WorldFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "sdk/foundation/camera/CameraController.h"
#include "sdk/foundation/camera/CameraInfo.h"
#include "sdk/foundation/camera/SimpleMouseInput.h"
#include "sdk/foundation/camera/SimpleRotation.h"
#include "sdk/foundation/extensions/BehaviourExtensions.h"

namespace tests_sdk {

// A host whose reflected method the named delayed calls reach.
class InvokeProbe : public engine::Behaviour {
    ENGINE_TYPE(InvokeProbe, engine::Behaviour, "tests.sdk.InvokeProbe")
public:
    // The strings given here are the names that CancelAndInvoke and CancelAllAndInvoke receive in
    // BehaviourShortcuts, so renaming one breaks those calls without a compile error.
    static void Reflect(engine::TypeBuilder<InvokeProbe>& t) {
        t.Method("Ping", &InvokeProbe::Ping).Method("Pong", &InvokeProbe::Pong);
    }
    void Ping() { calls.push_back("Ping"); }
    void Pong() { calls.push_back("Pong"); }
    // Kept in order of arrival, so a test can check the sequence of the calls as well as which
    // ones came.
    std::vector<std::string> calls;
};

}  // namespace tests_sdk

namespace {

using Halvern::BehaviourExtensions;
using Halvern::CameraController;
using Halvern::SimpleMouseInput;
using tests_sdk::InvokeProbe;

// GoogleTest builds a new fixture for each test, so the pointers below are set afresh by SetUp and
// no pose or log line carries over through them.
class CameraControllerTest : public engine::testing::World {
protected:
    void SetUp() override {
        World::SetUp();
        engine::RegisterEngineTypes();
        // SetUp runs before each test, so within one process the same type is registered
        // repeatedly, and that has to be harmless.
        engine::TypeRegistry::Register<InvokeProbe>();
        engine::Object& camObject = Make("Main Camera");
        camObject.SetTag("MainCamera");
        camera = &camObject.AddComponent<engine::Camera>();
        // 60 is the value a move to "far" leaves alone and the value from which a move to "close"
        // runs down to 30.
        camera->SetFieldOfView(60.f);

        far = &Make("Far").transform();
        far->SetPosition({0, 0, -100});
        engine::Object& closeObject = Make("Close");
        closeObject.transform().SetPosition({10, 0, 0});
        closeObject.transform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
        close = &closeObject.AddComponent<Halvern::CameraInfo>();
        close->SetFieldOfView(30.f);

        engine::Object& host = Make("Controller");
        host.SetActive(false);  // wakes with its lists set, as from a scene
        controller = &host.AddComponent<CameraController>();
        // The entries cover three forms: a bare transform with no field of view of its own, a
        // CameraInfo that has one, and a key that exists but has no pose at all.
        controller->_cameraInfos = {{"far", engine::Ref<engine::Transform>(far), {}},
                                    {"close", {}, engine::Ref<Halvern::CameraInfo>(close)},
                                    {"nowhere", {}, {}}};
        engine::AnimationCurve easeIn;
        // Read as time, value and the two slopes, the cubic through both keys is t squared: a
        // quarter of the way at half the time, where "linear" is half way.
        easeIn.AddKey({0.f, 0.f, 0.f, 0.f});
        easeIn.AddKey({1.f, 1.f, 2.f, 2.f});  // slow start, fast end
        controller->_curveInfos = {{"linear", engine::AnimationCurve::Linear(0, 0, 1, 1)}, {"easeIn", easeIn}};
        host.SetActive(true);
        // A fatal failure inside SetUp makes GoogleTest skip the test body, so no test runs
        // against some other main camera.
        ASSERT_EQ(engine::Camera::main(), camera);
    }
    glm::vec3 CameraPos() const { return camera->transform().position(); }
    engine::Camera* camera = nullptr;
    engine::Transform* far = nullptr;
    Halvern::CameraInfo* close = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, ImmediateMovesTakeThePoseAndItsFieldOfViewWhenItHasOne) {
    controller->CameraMoveToImmediate("far");
    EXPECT_EQ(CameraPos(), glm::vec3(0, 0, -100));
    EXPECT_EQ(camera->fieldOfView(), 60.f);  // no InfoCollector: as the camera had it
    controller->CameraMoveToImmediate("close");
    EXPECT_EQ(CameraPos(), glm::vec3(10, 0, 0));
    // The dot product of two unit quaternions is 1 when they are equal. It would be -1 for the
    // same rotation with flipped signs, so this also expects the signs to match.
    EXPECT_NEAR(glm::dot(camera->transform().rotation(), close->transform().rotation()), 1.f, 1e-5f);
    EXPECT_EQ(camera->fieldOfView(), 30.f);

    // This key is in no entry and is reported, while "nowhere" further down is a known key without
    // a pose. Both must leave the camera at the "close" position.
    controller->CameraMoveToImmediate("unknown");
    EXPECT_EQ(log().Count(engine::LogType::Error,
                          "[Briarmoor.SimpleCameraController.CameraMoveToImmediate] 해당 키 의 카메라 정보를 찾을 수 없습니다. unknown"),
              1);
    controller->CameraMoveToImmediate("nowhere");  // no pose: nothing moves
    EXPECT_EQ(CameraPos(), glm::vec3(10, 0, 0));
    EXPECT_NE(controller->GetCameraInfo("far"), nullptr);
    EXPECT_EQ(controller->GetCurve("bouncy"), nullptr);
}

TEST_F(CameraControllerTest, AMoveEasesThePositionWhileTheFieldOfViewRunsAtAConstantRate) {
    controller->CameraMoveTo("close", "easeIn", 1.f);
    EXPECT_TRUE(controller->IsMoving());
    // Half of the one second: 60 + (30 - 60) * 0.5 = 45. One step changes the field of view by 30
    // / 60 = 0.5, so the tolerance of 0.3 does not let the move run a whole step early or late.
    Step(30);
    EXPECT_NEAR(camera->fieldOfView(), 45.f, 0.3f);  // half way in time
    EXPECT_LT(CameraPos().x, 4.f);                   // the position lags behind
    EXPECT_GT(CameraPos().x, 0.f);
    // Makes 61 steps in all, one more than the second needs, so the last write and the end of the
    // move are surely behind us.
    Step(31);
    EXPECT_FALSE(controller->IsMoving());
    // Compared exactly: the move has to finish on the target's own values, not on the last
    // interpolated ones.
    EXPECT_EQ(CameraPos(), glm::vec3(10, 0, 0));
    EXPECT_EQ(camera->fieldOfView(), 30.f);

    // A new immediate move stops a running one, which never writes its end.
    controller->CameraMoveTo("far", "linear", 1.f);
    Step(10);
    controller->CameraMoveToImmediate("close");
    EXPECT_FALSE(controller->IsMoving());
    // With the ten steps before, this goes past the one second of the stopped move. Had it lived
    // on, the camera would now stand at z = -100.
    Step(60);
    EXPECT_EQ(CameraPos(), glm::vec3(10, 0, 0));
}

TEST_F(CameraControllerTest, AnUnknownCurveMovesAtOnceWithAnError) {
    // The two seconds are ignored when the curve is missing. No Step follows before the position
    // is checked, so the jump has to happen inside the call.
    controller->CameraMoveTo("far", "bouncy", 2.f);
    EXPECT_EQ(log().Count(engine::LogType::Error,
                          "[SimpleCameraController.CameraMoveTo] 해당 키 의 커브 정보를 찾을 수 없습니다. 카메라를 즉시 이동시킵니다. curve: bouncy"),
              1);
    EXPECT_EQ(CameraPos(), glm::vec3(0, 0, -100));
    EXPECT_FALSE(controller->IsMoving());

    // An unknown key and a known key without a pose are refused with different messages, and each
    // refusal logs its own line once.
    controller->CameraMoveTo("unknown", "linear", 1.f);
    controller->CameraMoveTo("nowhere", "linear", 1.f);
    EXPECT_EQ(log().Count(engine::LogType::Error, "카메라 정보를 찾을 수 없습니다. key: unknown"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Transform 정보를 찾을 수 없습니다. camera: nowhere"), 1);
    controller->CameraMoveTo("close", "linear", 0.f);  // no duration: at once
    EXPECT_EQ(CameraPos(), glm::vec3(10, 0, 0));
}

TEST_F(CameraControllerTest, SimpleRotationDecidesWhenItStarts) {
    struct Row {
        bool x, y;
        float speedX, speedY;
        // Set after the first step, when the component has already started with speedY.
        float laterSpeedY;
        float expectedYaw;  // after one second
    };
    const Row rows[] = {
        {false, true, 0.f, 30.f, 30.f, 30.f},
        {false, true, 0.f, 0.f, 45.f, 0.f},   // started off: stays off
        {true, false, 0.f, 30.f, 30.f, 0.f},  // runs, but only x advances, at speed 0
    };
    for (const Row& row : rows) {
        // Each row needs a new component, because the choice whether to run is made once, at the
        // start, and would carry over to the next row.
        engine::Object& o = Make("Spinner");
        auto& r = o.AddComponent<Halvern::SimpleRotation>();
        r.SetEnableX(row.x);
        r.SetEnableY(row.y);
        r.SetSpeedX(row.speedX);
        r.SetSpeedY(row.speedY);
        // The first step lets the component start with the row's speeds. A speed set before it
        // would take part in that choice, one set after it must not.
        Step();
        r.SetSpeedY(row.laterSpeedY);
        // With the first step this makes 61 steps, so the first row really turns 30 * 61 / 60 =
        // 30.5 degrees, inside the tolerance of 1.
        Step(60);
        const glm::vec3 forward = o.transform().forward();
        // Yaw is measured from +z towards +x: a forward of (0, 0, 1) gives 0 and (1, 0, 0) gives
        // 90.
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        EXPECT_NEAR(yaw, row.expectedYaw, 1.f) << row.x << row.y << row.speedY;
    }
}

TEST_F(CameraControllerTest, ADragReportsPressMovesAndReleaseAndPansTheCamera) {
    SimpleMouseInput input;
    std::vector<std::string> events;
    const glm::vec3 start = CameraPos();
    input.Init([&](const glm::vec3& p) { events.push_back("down " + std::to_string(int(p.x))); },
               [&](const glm::vec3&) {
                   // Reads input.Delta from inside the callback, so Poll must have updated it
                   // before it reports the move.
                   events.push_back("move");
                   // A drag pans: the camera slides against the pointer's movement.
                   camera->transform().SetPosition(camera->transform().position() - input.Delta * 0.1f);
               },
               [&](const glm::vec3& p) { events.push_back("up " + std::to_string(int(p.x))); });
    // The order matters: pointer and button are scripted first, Step makes them the state of the
    // frame, and Poll then reads that frame once.
    auto frame = [&](glm::vec2 pointer, bool held) {
        engine::Input::ScriptMousePosition(pointer);
        engine::Input::ScriptMouseButton(0, held);
        Step();
        input.Poll();
    };
    frame({100, 50}, false);
    EXPECT_TRUE(events.empty());
    frame({100, 50}, true);
    EXPECT_TRUE(input.IsPressed);
    // The press frame has nothing to compare with, so its position becomes the starting point and
    // the delta is zero.
    EXPECT_EQ(input.Delta, glm::vec3(0.f));
    frame({150, 50}, true);
    EXPECT_EQ(input.Delta, glm::vec3(50, 0, 0));
    frame({150, 50}, true);  // held without moving still reports a move
    frame({180, 70}, false);
    EXPECT_EQ(events, (std::vector<std::string>{"down 100", "move", "move", "up 180"}));
    // Measured from the press to the release, (180 - 100, 70 - 50), and still readable once the
    // press is over.
    EXPECT_EQ(input.MoveDistance(), glm::vec3(80, 20, 0));
    EXPECT_FALSE(input.IsPressed);
    // Just the first move shifts the camera, by 50 * 0.1 = 5. The second has a zero delta, and the
    // last 30 units arrive with the release, which calls the up callback and not the move one.
    EXPECT_NEAR(CameraPos().x, start.x - 5.f, 1e-4f);

    // ReleaseMouse ends a press without a callback.
    events.clear();
    frame({10, 10}, true);
    input.ReleaseMouse();
    // The button is still held after ReleaseMouse, yet this must not count as a new press, and
    // letting go in the next frame must not report a release.
    frame({20, 10}, true);
    frame({20, 10}, false);
    EXPECT_EQ(events, (std::vector<std::string>{"down 10"}));
}

TEST_F(CameraControllerTest, APressReleasedBeforeThePollAfterIt) {
    SimpleMouseInput input;
    std::vector<std::string> events;
    input.Init([&](const glm::vec3&) { events.push_back("down"); }, [&](const glm::vec3&) { events.push_back("move"); },
               [&](const glm::vec3& p) { events.push_back("up " + std::to_string(int(p.x))); });
    engine::Input::ScriptMousePosition({5, 5});
    engine::Input::ScriptMouseButton(0, true);
    Step();
    input.Poll();
    engine::Input::ScriptMousePosition({9, 5});
    engine::Input::ScriptMouseButton(0, false);
    Step();
    input.Poll();
    // The frame that sees the release reports no move although the pointer went from 5 to 9, and
    // the release carries the new position.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up 9"}));
}

TEST_F(CameraControllerTest, BehaviourShortcuts) {
    engine::Object& o = Make("Host");
    auto& host = o.AddComponent<InvokeProbe>();
    // Running total for the whole test: 1 and 2 from the first two actions, 13 after the slot's
    // routine and the action beside it, 14 after the restart.
    int called = 0;
    BehaviourExtensions::Invoke(host, [&] { ++called; });
    // Even without a delay the action waits for a frame and does not run inside the call.
    EXPECT_EQ(called, 0);
    Step();
    EXPECT_EQ(called, 1);
    BehaviourExtensions::Invoke(host, engine::Seconds(0.5f), [&] { ++called; });
    // 29 steps are 0.483 seconds, just short of the delay, and two more make 0.517.
    Step(29);
    EXPECT_EQ(called, 1);
    Step(2);
    EXPECT_EQ(called, 2);

    // Ten seconds is longer than the rest of the test runs, so the stop is shown by the handle's
    // state and not by the count.
    engine::RoutineHandle slot = BehaviourExtensions::Invoke(host, engine::Seconds(10.f), [&] { ++called; });
    BehaviourExtensions::SwapRoutine(host, slot, nullptr);
    EXPECT_FALSE(slot.IsRunning());
    EXPECT_TRUE(slot.IsEmpty());
    // The pointer is passed as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would live in the temporary lambda, which is gone before NextFrame resumes.
    BehaviourExtensions::SwapRoutine(host, slot, [](int* n) -> engine::Routine {
        co_await engine::NextFrame();
        ++*n;
    }(&called));
    EXPECT_TRUE(slot.IsRunning());
    // Adds 10 where the routine adds 1, so the total tells both apart: 2 + 1 + 10 = 13 means that
    // this call did not replace the routine in the slot.
    BehaviourExtensions::Invoke(host, slot, [&] { called += 10; });
    Step(2);
    EXPECT_EQ(called, 13);
    BehaviourExtensions::ReleaseRoutine(host, slot);
    EXPECT_TRUE(slot.IsEmpty());

    // Due after 0.1 seconds, well inside the 30 steps below, so -100 would show if the restart
    // failed to stop it.
    BehaviourExtensions::Invoke(host, engine::Seconds(0.1f), [&] { called = -100; });
    BehaviourExtensions::StopAllAndStartRoutine(host, [](int* n) -> engine::Routine {
        ++*n;
        co_return;
    }(&called));
    Step(30);
    EXPECT_EQ(called, 14);

    // Named delayed calls: one restart keeps a single pending call, the other cancels all.
    BehaviourExtensions::CancelAndInvoke(host, "Ping", 0.2f);
    BehaviourExtensions::CancelAndInvoke(host, "Ping", 0.2f);
    BehaviourExtensions::CancelAndInvoke(host, "Pong", 0.1f);
    Step(30);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Pong", "Ping"}));
    host.calls.clear();
    BehaviourExtensions::CancelAndInvoke(host, "Pong", 0.1f);
    BehaviourExtensions::CancelAllAndInvoke(host, "Ping", 0.1f);
    Step(30);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Ping"}));

    auto& group = o.AddComponent<engine::ui::CanvasGroup>();
    // The flags are blocksRaycasts first and interactable second, which the Show below tells apart
    // by passing true and false.
    BehaviourExtensions::Hide(group, false, false);
    EXPECT_EQ(group.alpha(), 0.f);
    EXPECT_FALSE(group.blocksRaycasts() || group.interactable());
    BehaviourExtensions::Show(group, true, false);
    EXPECT_EQ(group.alpha(), 1.f);
    EXPECT_TRUE(group.blocksRaycasts());
    EXPECT_FALSE(group.interactable());
}

}  // namespace

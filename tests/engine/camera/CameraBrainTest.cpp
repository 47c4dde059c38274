/*
 * Runs a camera brain over two virtual cameras that follow different targets, and checks which one
 * is shown and where the real camera ends up. Priorities and enabled states are changed between
 * steps, and the brain answers on the next Step by cutting or by starting a blend. Blends last one
 * second, or 60 frames, unless a test says otherwise. Both rigs start at priority 1, so the order
 * in which they were enabled settles who is live at first.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRegistration.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::CameraBrain;
using engine::Object;
using engine::VirtualCamera;

// Holds one main camera with its brain and the two rigs. The doctor stays at the origin and the
// patient stands 10 units away, and the rigs use sizes 8 and 12, so the two views differ in
// position as well as zoom.
class CameraBrainTest : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        engine::RegisterCameraTypes();
        Object& main = Make("Main");
        main.SetTag("MainCamera");
        camera = &main.AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        brain = &main.AddComponent<CameraBrain>();
        brain->SetDefaultBlendTime(1.f);
        doctor = &Make("Doctor");
        patient = &Make("Patient");
        patient->transform().SetPosition({10, 0, 0});
        // Enabled first, so the main camera (enabled after it) wins their tie at priority 1.
        alert = &Rig("AlertCam", *patient, 12);
        mainCam = &Rig("MainVcam", *doctor, 8);
    }
    // Builds a rig that is enabled as soon as its component is added, which makes the order of
    // calls part of the setup. The rotation is fixed here, and following a target changes the
    // position alone.
    VirtualCamera& Rig(const std::string& name, Object& target, float size) {
        Object& o = Make(name);
        o.transform().SetEulerAngles({45, 45, 0});
        auto& v = o.AddComponent<VirtualCamera>();
        v.SetPriority(1);
        v.SetFollow(&target.transform());
        v.SetFollowBody(engine::CameraFollowBody{});
        v.SetOrthographicSize(size);
        return v;
    }
    // Where a rig with the default body puts the camera for a target.
    glm::vec3 Framing(const VirtualCamera& v, const Object& target) const {
        // Backing away along the view direction keeps the target in the middle of the picture.
        return target.transform().position() - v.transform().forward() * 10.f;
    }
    void ExpectAt(const glm::vec3& p, float size) {
        glm::vec3 c = camera->transform().position();
        EXPECT_NEAR(c.x, p.x, 1e-3f);
        EXPECT_NEAR(c.y, p.y, 1e-3f);
        EXPECT_NEAR(c.z, p.z, 1e-3f);
        EXPECT_NEAR(camera->orthographicSize(), size, 1e-4f);
    }
public:  // the case table's lambdas reach these
    engine::Camera* camera;
    CameraBrain* brain;
    Object* doctor;
    Object* patient;
    VirtualCamera* alert;
    VirtualCamera* mainCam;
};

TEST_F(CameraBrainTest, SwitchesToAHigherPriorityCameraAndBackWhenReleased) {
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), mainCam);
    EXPECT_FALSE(brain->IsBlending());  // the first camera is a cut
    ExpectAt(Framing(*mainCam, *doctor), 8);

    // 25 beats the 1 of the other rig, so the order of enabling no longer matters.
    alert->SetPriority(25);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), alert);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_TRUE(alert->IsLive());
    EXPECT_TRUE(mainCam->IsLive());  // the outgoing end of the blend
    // Thirty frames into the blend the size must lie strictly between the two ends. The exact
    // value is left open, so the test does not depend on the easing curve.
    Step(29);
    float mid = camera->orthographicSize();
    EXPECT_GT(mid, 8.f);
    EXPECT_LT(mid, 12.f);
    Step(31);  // one second after the frame of the switch
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FALSE(mainCam->IsLive());
    ExpectAt(Framing(*alert, *patient), 12);

    // Both rigs are at 1 again, and the tie falls to the main rig as it did at the start.
    alert->SetPriority(1);  // released: back to the main camera
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), mainCam);
    EXPECT_TRUE(alert->IsLive());
    Step(60);
    EXPECT_FALSE(alert->IsLive());
    ExpectAt(Framing(*mainCam, *doctor), 8);

    // The live camera keeps following its target.
    doctor->transform().SetPosition({3, 0, -2});
    Step();
    ExpectAt(Framing(*mainCam, *doctor), 8);
}

TEST_F(CameraBrainTest, WhichCameraIsShown) {
    // The action runs on a settled view of the main rig, and one Step later the named rig must be
    // live, with or without a blend under way.
    struct Case {
        const char* name;
        std::function<void(CameraBrainTest&)> act;
        const char* expected;
        bool blending;
    };
    std::vector<Case> cases = {
        {"a tie goes to the camera enabled last",
         [](CameraBrainTest& t) {
             // Switching it off and on makes this rig the latest one enabled, which reverses the
             // tie without touching a priority.
             t.alert->SetEnabled(false);
             t.alert->SetEnabled(true);
         },
         "AlertCam", true},
        {"a disabled camera is never shown, whatever its priority",
         [](CameraBrainTest& t) {
             t.alert->SetPriority(50);
             // Priority 50 would win if the rig were enabled, so the flag is what keeps it out.
             t.alert->SetEnabled(false);
         },
         "MainVcam", false},
        {"a camera on an inactive object is never shown",
         [](CameraBrainTest& t) {
             t.alert->SetPriority(50);
             t.alert->object().SetActive(false);
         },
         "MainVcam", false},
        {"a zero blend time cuts",
         [](CameraBrainTest& t) {
             t.brain->SetDefaultBlendTime(0);
             t.alert->SetPriority(20);
         },
         "AlertCam", false},
        {"the cut style cuts",
         [](CameraBrainTest& t) {
             t.brain->SetDefaultBlendStyle(engine::CameraBlendStyle::Cut);
             t.alert->SetPriority(20);
         },
         "AlertCam", false},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Cases leave priorities and flags changed, so each gets a new world. The first TearDown
        // ends the world the test runner set up, and the last SetUp is matched by the runner's own
        // TearDown. SetUp also renews the fixture's pointers, which would otherwise refer to the
        // old world.
        TearDown();
        SetUp();
        Step();
        ASSERT_EQ(brain->ActiveVirtualCamera(), mainCam);
        tc.act(*this);
        Step();
        ASSERT_NE(brain->ActiveVirtualCamera(), nullptr);
        EXPECT_EQ(brain->ActiveVirtualCamera()->object().name(), tc.expected);
        EXPECT_EQ(brain->IsBlending(), tc.blending);
        // A view in mid-blend matches neither rig, so the position is compared when the switch was
        // a cut or no switch took place.
        if (!tc.blending) {
            const Object& target = brain->ActiveVirtualCamera() == alert ? *patient : *doctor;
            ExpectAt(Framing(*brain->ActiveVirtualCamera(), target), brain->ActiveVirtualCamera()->orthographicSize());
        }
    }
}

TEST_F(CameraBrainTest, ReleasingMidBlendBlendsBackFromWhereTheViewStands) {
    Step();
    alert->SetPriority(25);
    // The first of these frames makes the switch and the other 30 carry the one-second blend to
    // about its middle.
    Step(31);
    glm::vec3 halfway = camera->transform().position();
    alert->SetPriority(1);
    Step();
    // The new blend starts from the picture of the cut-short one, not from the alert camera.
    EXPECT_EQ(brain->ActiveVirtualCamera(), mainCam);
    // A blend back from a plain camera would keep that camera live as the outgoing end. Here the
    // outgoing end is the held view, so the alert rig is released at once.
    EXPECT_FALSE(alert->IsLive());
    glm::vec3 now = camera->transform().position();
    // One frame after the release the view has not jumped, although the main rig's own position is
    // far from it.
    EXPECT_NEAR(now.x, halfway.x, 1e-3f);
    EXPECT_NEAR(now.z, halfway.z, 1e-3f);
    Step(60);
    ExpectAt(Framing(*mainCam, *doctor), 8);
}

TEST_F(CameraBrainTest, FollowOffsetAndLookAt) {
    // The offset is added along the world axes: the rig is tilted and turned by 45 degrees, yet
    // the camera lands exactly 5 units lower.
    mainCam->followBody()->followOffset = {0, -5, 0};
    Step();
    ExpectAt(Framing(*mainCam, *doctor) + glm::vec3(0, -5, 0), 8);
    // Without a body, following moves nothing; a look-at target turns the camera to it.
    mainCam->SetFollowBody(std::nullopt);
    // The follow target is still set, so a camera that stays here shows that the body is what does
    // the moving.
    mainCam->transform().SetPosition({0, 10, -10});
    mainCam->SetLookAt(&patient->transform());
    Step();
    ExpectAt({0, 10, -10}, 8);
    glm::vec3 toPatient = glm::normalize(patient->transform().position() - glm::vec3(0, 10, -10));
    glm::vec3 fwd = camera->transform().forward();
    // Both vectors have length 1, so a dot product of 1 means that they point the same way.
    EXPECT_NEAR(glm::dot(fwd, toPatient), 1.f, 1e-4f);
}

}  // namespace

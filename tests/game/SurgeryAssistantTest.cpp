// The surgery assistants beside a bed: their zone starts them when a nurse stands at the bed and
// stops them when she leaves; each start hands the animator a treatment pose and a speed.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <set>

#include "FloorFixture.h"
#include "engine/anim/Animator.h"
#include "game/nurses/NurseExtraControl.h"
#include "game/zones/Bed.h"
#include "game/zones/ExtraNurseZone.h"

namespace hospital::testing {
namespace {

// Sets up one bed, two assistants and the zone that links them. Tests flip the bed's nurse flag or
// move the doctor, let frames run and then read the assistants' state, animator and direction.
class SurgeryAssistantTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        // Nothing in this controller leads into SurgeryTreatment, so the pose has to be started
        // from code. The way back is the any-state transition, which fires on the
        // treatmentFinished trigger.
        WriteResource("anim/Assistant", R"({"type": "engine.AnimatorController", "fields": {"parameters": [
            {"name": "treatmentAnim", "type": "Float"}, {"name": "idleAnim", "type": "Float"},
            {"name": "treatmentFinished", "type": "Trigger"}],
          "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
            {"name": "SurgeryTreatment", "length": 1, "loop": true}],
            "anyStateTransitions": [{"to": "Idle", "conditions": [{"parameter": "treatmentFinished", "mode": "If"}]}]}]}})");
        // The bed at (6, 0, 6); its two assistants face away from it, the zone's volume lies far
        // from the doctor.
        std::string assistants;
        // The assistants stand at (4, 0, 8) and (8, 0, 8), on either side of the bed and 2 m
        // beyond it, so each has to turn a different way.
        for (int i = 0; i < 2; ++i) {
            const std::string id = "a" + std::to_string(i);
            assistants += R"(, {"id": ")" + id + R"(", "name": "Assistant)" + std::to_string(i + 1) +
                          R"(", "parent": null, "active": true, "transform": {"position": [)" + std::to_string(4 + 4 * i) +
                          R"(, 0, 8], "rotation": [0, 0, 0]}, "components": [
                {"type": "engine.Animator", "fields": {"controller": {"asset": "anim/Assistant"}}},
                {"type": "hospital.NurseExtraControl", "fields": {"_anim": {"ref": ")" + id +
                          R"(", "component": "engine.Animator"}, "_bed": {"ref": "bed", "component": "engine.Transform"}}}]})";
        }
        // The zone refers to the bed and to both assistants by id, so these ids must match the
        // ones built above.
        BuildFloor(R"({"id": "bed", "name": "ORBed1", "parent": null, "active": true, "transform": {"position": [6, 0, 6]},
                       "components": [{"type": "hospital.Bed", "fields": {}}]})" + assistants + "," +
                   ZoneObjects("z", "AssistantZone", "hospital.ExtraNurseZone", 6, 3,
                               R"(, "_bed": {"ref": "bed", "component": "hospital.Bed"}, "_nurses": [{"ref": "a0", "component": "hospital.NurseExtraControl"}, {"ref": "a1", "component": "hospital.NurseExtraControl"}])"));
        // One frame lets the components start before a test touches them.
        Step();
    }
    Bed& bed() { return *world().Find("/ORBed1")->GetComponent<Bed>(); }
    // Indexes count from 0 but the object names from 1, so nurse(0) is "Assistant1".
    NurseExtraControl& nurse(int i) { return *world().Find("/Assistant" + std::to_string(i + 1))->GetComponent<NurseExtraControl>(); }
    engine::Animator& anim(int i) { return *world().Find("/Assistant" + std::to_string(i + 1))->GetComponent<engine::Animator>(); }
    // How straight assistant i looks at the bed, 1 when it faces it.
    float Facing(int i) {
        // Height is removed so that only the turn about the vertical axis counts. For assistant 0
        // the way to the bed is (2, 0, -2); against a forward of (0, 0, 1) that gives about -0.71
        // at rest.
        auto& t = world().Find("/Assistant" + std::to_string(i + 1))->transform();
        glm::vec3 to = bed().transform().position() - t.position();
        to.y = 0.f;
        return glm::dot(glm::normalize(t.forward()), glm::normalize(to));
    }
};

TEST_F(SurgeryAssistantTest, ANurseAtTheBedStartsBothAssistantsAndHerLeavingStopsThem) {
    const glm::quat rest = world().Find("/Assistant1")->transform().rotation();
    // Guards the later check: if the assistant already faced the bed, ending up at 0.999 would
    // prove no turn.
    ASSERT_LT(Facing(0), 0.f);
    bed().IsNurseAIHere = true;
    Run(0.4);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(nurse(i).IsTreating());
        EXPECT_TRUE(anim(i).GetCurrentAnimatorStateInfo(0).IsName("SurgeryTreatment"));
        const float pose = anim(i).GetFloat("treatmentAnim");
        // The pose is a float parameter but may only take the whole values 0, 1 and 2, one for
        // each pose.
        EXPECT_TRUE(pose == 0.f || pose == 1.f || pose == 2.f) << pose;
        EXPECT_GE(anim(i).speed(), 1.f);
        EXPECT_LE(anim(i).speed(), 2.f);
        // 0.999 is the cosine of about 2.6 degrees, so the turn has to be practically complete
        // after 0.4 s.
        EXPECT_GT(Facing(i), 0.999f);
    }

    bed().IsNurseAIHere = false;
    Run(0.7);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(nurse(i).IsTreating());
        // IsTreating alone would not show this: without the trigger the looping treatment state
        // would simply go on.
        EXPECT_TRUE(anim(i).GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the finish trigger reached the animator";
    }
    const glm::quat back = world().Find("/Assistant1")->transform().rotation();
    // A quaternion and its negative describe the same rotation, hence the absolute value. 0.9999
    // allows a difference of about 1.6 degrees from the direction at the start.
    EXPECT_GT(std::abs(glm::dot(back, rest)), 0.9999f);
}

TEST_F(SurgeryAssistantTest, TheDoctorStandingThereWithoutTreatingStartsNothing) {
    // Puts the doctor at the zone's own place, in front of the bed, while the nurse flag stays
    // false.
    world().Find("/Doctor")->transform().SetPosition({6, 0, 3});
    Run(1.5);
    auto& zone = *world().Find("/AssistantZone")->GetComponent<ExtraNurseZone>();
    // Has to hold first, otherwise the two checks below would pass simply because nobody was in
    // the zone.
    ASSERT_TRUE(zone.IsPlayerHere());
    EXPECT_FALSE(zone.IsNurseActive());
    EXPECT_FALSE(nurse(0).IsTreating());
}

TEST_F(SurgeryAssistantTest, EachTreatmentDrawsAPoseAndASpeedAndASecondStartChangesNothing) {
    std::set<float> poses, speeds;
    // One frame is enough to start and one to stop, so twelve rounds make twelve separate draws.
    // If the three poses are equally likely, the same one comes up every time in about 1 of
    // 177,000 runs.
    for (int round = 0; round < 12; ++round) {
        bed().IsNurseAIHere = true;
        Step();
        poses.insert(anim(0).GetFloat("treatmentAnim"));
        speeds.insert(anim(0).speed());
        bed().IsNurseAIHere = false;
        Step();
    }
    EXPECT_GE(poses.size(), 2u);
    EXPECT_GE(speeds.size(), 2u);
    for (float p : poses) EXPECT_TRUE(p == 0.f || p == 1.f || p == 2.f) << p;

    bed().IsNurseAIHere = true;
    Step();
    const float pose = anim(0).GetFloat("treatmentAnim"), speed = anim(0).speed();
    // The zone has already started this treatment, so the direct call is the second start. A new
    // draw would show as a changed pose or speed.
    nurse(0).StartTreatment();
    Step(3);
    EXPECT_EQ(anim(0).GetFloat("treatmentAnim"), pose);
    EXPECT_EQ(anim(0).speed(), speed);
}

}  // namespace
}  // namespace hospital::testing

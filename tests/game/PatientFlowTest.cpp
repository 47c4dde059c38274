/*
 * Runs whole patient visits on a built ward: a patient is summoned, queues at the desk, is checked
 * in by the doctor, treated in a bed by doctor or nurse, pays and leaves. The shared
 * PatientManager hands out patients, beds, chairs and nurses, and the tests follow the flow
 * through it, the desk, the beds and the saved values. Resources, pool entries and saved values
 * are prepared before the floor is built, because the objects read them when they start. Waiting
 * is done by stepping frames until a condition holds, with a time limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "FloorFixture.h"
#include "FlowScene.h"
#include "engine/core/Reflect.h"
#include "engine/data/IntVariable.h"
#include "engine/io/Prefs.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Resources.h"
#include "game/hud/ArrowManager.h"
#include "game/hud/ArrowObject.h"
#include "game/managers/PatientManager.h"
#include "game/nurses/NurseAIControl.h"
#include "game/nurses/NurseUpgradeCheck.h"
#include "game/patients/PatientControl.h"
#include "game/zones/Bed.h"
#include "game/zones/BedZone.h"
#include "game/zones/MoneyStack.h"
#include "game/zones/ReceptionAI.h"
#include "game/zones/ReceptionDesk.h"
#include "game/zones/ReceptionZone.h"

namespace {

using hospital::Bed;
using hospital::PatientControl;
using hospital::PatientManager;
using hospital::ReceptionDesk;
using namespace hospital::testing;

class PatientFlowTest : public FloorFixture {
protected:
    // Only prepares data; each test calls BuildFloor itself, after it has added what it needs.
    void SetUp() override {
        FloorFixture::SetUp();
        WriteResource("anim/Patient", PatientController());
        WriteResource("templates/Patient", PatientTemplate());
        WriteResource("ill/Head", R"({"type": "hospital.IllnessData", "fields": {"Name": "Headache", "Type": "Pain", "Treatment": "BasicTreatment", "PoolID": "Patient"}})");
        // With a single basic illness and the other lists empty, every patient gets the same one,
        // so a test does not depend on which illness is drawn.
        WriteResource("patients/H1", R"({"type": "hospital.LevelPatientData", "fields": {"Basic": [{"asset": "ill/Head"}], "ER": [], "Surgery": []}})");
        // Three patients are enough to fill the queue of the one desk.
        _extraPools = R"(, {"Object": {"asset": "templates/Patient"}, "Amount": 3})";
        _poolFields = R"(, "_levelPatientData": {"asset": "patients/H1"})";
    }

    // Valid only after BuildFloor has created the manager.
    PatientManager& Patients() { return *PatientManager::Instance(); }
    ReceptionDesk& Desk() { return *world().Find("/Reception1")->GetComponent<ReceptionDesk>(); }
    Bed& BedAt(const char* name) { return *world().Find(std::string("/") + name)->GetComponent<Bed>(); }
    hospital::MoneyStack& StackOf(const std::string& path) {
        return *world().Find(path + "/StackRoot/MoneyStack")->GetComponent<hospital::MoneyStack>();
    }

    // Runs frames until `done` holds; false after `seconds`.
    template <class F>
    bool RunUntil(F done, double seconds) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // last test after the loop covers the final step: 10 s allow 600 steps and 601 tests.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The doctor walks into the volume centred at (x, z) from 2.5 m before it (on -z).
    void WalkInto(float x, float z) {
        // He is moved by the stick for the last stretch, so he enters the volume as a player
        // would. WalkInto(0, 7) puts him at z = 4.5 and pushes him along +z for 0.6 s.
        Doc().transform().SetPosition({x, 0, z - 2.5f});
        Stick({0, 1}, 0.6);
    }
    // Puts him in a far corner, then steps two frames so that the zones can notice he has left.
    void WalkAway() { Doc().transform().SetPosition({-12, 0, 12}); Step(2); }

    // A ward nurse "Nurse1" at (10, 0, 0), with her animator.
    std::string Nurse() {
        // Writes the animator controller as a side effect, so the call has to come before the
        // floor that uses the string is built; as an argument of BuildFloor it does.
        WriteResource("anim/Nurse", R"({"type": "engine.AnimatorController", "fields": {"parameters": [
            {"name": "moveSpeed", "type": "Float"}, {"name": "basicTreatmentIndex", "type": "Float"},
            {"name": "treatmentFinished", "type": "Trigger"}],
          "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
            {"name": "BasicTreatment", "length": 1, "loop": true}], "anyStateTransitions": [
            {"to": "Idle", "conditions": [{"parameter": "treatmentFinished", "mode": "If"}]}]}]}})");
        // The control refers to its agent, animator and animation helper through the nurse's own
        // id, so the id "nurse" can be used only once in a scene. Her upgrade room refers to it as
        // well.
        return Object("nurse", "Nurse1", "", P(10, 0, 0),
            R"({"type": "engine.NavMeshAgent", "fields": {"speed": 3, "acceleration": 20, "radius": 0.3}},
               {"type": "engine.Animator", "fields": {"controller": {"asset": "anim/Nurse"}}},
               {"type": "hospital.NurseAIAnimControl", "fields": {}},
               {"type": "hospital.NurseAIControl", "fields": {"_agent": {"ref": "nurse", "component": "engine.NavMeshAgent"},
                 "_anim": {"ref": "nurse", "component": "engine.Animator"},
                 "_nurseAIAnimControl": {"ref": "nurse", "component": "hospital.NurseAIAnimControl"}}})", "Actor");
    }
    // Checks a patient in to the first free bed with the doctor, who then walks away.
    PatientControl* CheckInOne() {
        // The first patient is summoned within the call itself, so stopping the routines right
        // after it leaves exactly one and keeps the spawn loop from sending more.
        Patients().StartSummoningPatient();
        Patients().StopAllRoutines();
        if (!RunUntil([&] { return Desk().TopPatient() != nullptr; }, 10)) return nullptr;
        PatientControl* patient = Desk().TopPatient();
        WalkInto(0, 7);
        const bool placed = RunUntil([&] { return patient->GetBed() != nullptr; }, 3);
        WalkAway();
        // Null when he did not reach the desk or got no bed in time, so a caller has to test the
        // result before using it. The doctor has walked away in both of the later outcomes.
        return placed ? patient : nullptr;
    }
};

TEST_F(PatientFlowTest, APatientIsCheckedInTreatedPaysAndLeavesAndTheDoctorCollectsEveryBill) {
    BuildFloor(WardObjects(WardBed(0)));
    WalkAway();
    Patients().StartSummoningPatient();
    // Read without a step in between: the first patient counts from the moment the summoning
    // starts.
    EXPECT_EQ(Patients().TotalPatientNum(), 1);
    // Stop the spawn loop so this patient is alone.
    Patients().StopAllRoutines();
    ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() != nullptr; }, 10));
    PatientControl* patient = Desk().TopPatient();
    EXPECT_TRUE(patient->IsFirstPatient());
    // Read while he is still a patient, since the amount is compared later, after he has paid and
    // left. It varies between 3 and 5, so the test works with the value and not with a fixed sum.
    const int bills = patient->Money();
    EXPECT_GE(bills, 3);
    EXPECT_LE(bills, 5);
    // With a free bed in the ward the sign has no reason to show.
    EXPECT_FALSE(world().Find("/ReceptionZone")->GetComponent<hospital::ReceptionZone>()->NoMoreBedShown());

    // Check-in: the doctor stands in the reception zone; the patient walks to the only bed.
    WalkInto(0, 7);
    ASSERT_TRUE(RunUntil([&] { return patient->GetBed() != nullptr; }, 3));
    // The bed is reserved at check-in, before he has walked there, so the ward counts as full at
    // once.
    EXPECT_EQ(patient->GetBed(), &BedAt("Bed1"));
    EXPECT_FALSE(Patients().BedCheck());
    EXPECT_EQ(engine::Prefs::GetInt("1Reception1MoneyStack"), 20);  // 2 bills of 10

    // Treatment: he lies down, the doctor treats, the bed pays, he leaves through the door.
    WalkInto(8, 3.5f);
    // The bed has a current patient only once he has reached it, which is later than GetBed
    // returning that bed.
    ASSERT_TRUE(RunUntil([&] { return BedAt("Bed1").CurrentPatient() == patient; }, 6));
    ASSERT_TRUE(RunUntil([&] { return engine::Prefs::GetInt("1Bed1MoneyStack") > 0; }, 6));
    EXPECT_EQ(engine::Prefs::GetInt("1Bed1MoneyStack"), 10 * bills);
    // The bed lets go of him when it pays, while he is still on his way out.
    EXPECT_EQ(BedAt("Bed1").CurrentPatient(), nullptr);
    // An inactive object means he has gone back to the pool, and only then does the patient count
    // drop.
    ASSERT_TRUE(RunUntil([&] { return !patient->object().activeSelf(); }, 10));
    EXPECT_EQ(Patients().TotalPatientNum(), 0);
    EXPECT_TRUE(Patients().BedCheck());  // the bed is free again, once
    EXPECT_EQ(Patients().FreeBedCount(), 1);

    // Collecting both stacks pays every bill once.
    WalkInto(8, 8);
    Run(4);
    WalkInto(0, 7);
    WalkInto(3, 7);
    Run(4);
    // With 4 bills from the bed and the 2 from the check-in, this is 60.
    EXPECT_EQ(pm().Money(), 10.0 * (bills + 2));
    EXPECT_EQ(engine::Prefs::GetInt("1Bed1MoneyStack", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("1Reception1MoneyStack", -1), 0);
}

TEST_F(PatientFlowTest, WithoutAFreeBedTheSignShowsAndNobodyIsCheckedIn) {
    // An empty bed list leaves the desk and the reception zone in place, so the patient still
    // arrives.
    BuildFloor(WardObjects(""));
    WalkAway();
    Patients().StartSummoningPatient();
    Patients().StopAllRoutines();
    ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() != nullptr; }, 10));
    WalkInto(0, 7);
    Run(3);
    auto* zone = world().Find("/ReceptionZone")->GetComponent<hospital::ReceptionZone>();
    EXPECT_TRUE(zone->NoMoreBedShown());
    // The gauge must not start at all: if it filled and was then refused, the doctor would wait
    // for nothing.
    EXPECT_EQ(zone->GaugeTimer(), 0.f);
    EXPECT_NE(Desk().TopPatient(), nullptr);
    // No check-in took place, so no fee was saved; the key is missing rather than 0.
    EXPECT_FALSE(engine::Prefs::HasKey("1Reception1MoneyStack"));
}

TEST_F(PatientFlowTest, QueuedPatientsMoveUpAndTheFullQueueRefusesMore) {
    BuildFloor(WardObjects(WardBed(0) + "," + WardBed(1) + "," + WardBed(2)));
    WalkAway();
    PatientControl* queued[3];
    for (int i = 0; i < 3; ++i) {
        // Goes past the spawn loop to control the order. A patient is first taken from the pool,
        // then assigned to the desk, and only then sent there, where he gets the next queue
        // number.
        queued[i] = Patients().SummonPatient(world().Find("/SpawnPoint")->transform(), false);
        ASSERT_NE(queued[i], nullptr);
        Patients().SetPatientToReceptionDesk(queued[i], &Desk());
        Desk().MovePatientToDesk(queued[i]);
        EXPECT_EQ(queued[i]->PatientNum, i);
        Run(1);
    }
    EXPECT_TRUE(Desk().ReceptionQueueFullCheck());
    // Null tells the spawner that there is nowhere to send another patient.
    EXPECT_EQ(Patients().ReceptionDeskCheck(), nullptr);  // the only desk is full
    bool ok = RunUntil([&] { return Desk().TopPatient() == queued[0]; }, 10);
    ASSERT_TRUE(ok);
    // Gives the two behind the first time to reach their own places before the queue moves.
    Run(3);

    WalkInto(0, 7);
    // The doctor walks away as soon as the first has a bed, so the second is not checked in while
    // the queue is being examined.
    ASSERT_TRUE(RunUntil([&] { return queued[0]->GetBed() != nullptr; }, 3));
    WalkAway();
    // The numbers shift as soon as the first leaves, from 1 and 2 to 0 and 1, before anyone has
    // walked. That also opens the last place, so the queue is no longer full.
    EXPECT_EQ(queued[1]->PatientNum, 0);
    EXPECT_EQ(queued[2]->PatientNum, 1);
    EXPECT_EQ(Desk().TopPatient(), nullptr);  // until the next one stands at the desk
    EXPECT_FALSE(Desk().ReceptionQueueFullCheck());
    ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() == queued[1]; }, 5));
}

TEST_F(PatientFlowTest, BedsAndChairsAreListedFreeOnce) {
    BuildFloor(WardObjects(WardBed(0) + "," + ChairAt(0)));
    WalkAway();
    Run(1);
    EXPECT_EQ(Patients().FreeChairCount(), 1);  // 0.5 s after enabling
    auto* chair = world().Find("/Chair1");
    // Switching the chair off and on makes it enlist again. Without a guard against duplicates the
    // same chair would be listed twice and could be given to two patients.
    chair->SetActive(false);
    chair->SetActive(true);
    Run(1);
    EXPECT_EQ(Patients().FreeChairCount(), 1);

    Bed& bed = BedAt("Bed1");
    // The bed enlisted itself when the ward started, so this is a second listing of the same bed.
    Patients().AddFreeBed(&bed);
    EXPECT_EQ(Patients().FreeBedCount(), 1);
    // A forced finish of an idle bed lists it free, still once.
    bed.Zone()->ForcePerformGaugeAction();
    EXPECT_EQ(Patients().FreeBedCount(), 1);
    // Taking the bed removes it from the list. The second call returning null proves that there
    // was no hidden second entry, which a count alone might miss.
    EXPECT_EQ(Patients().GetFreeBed(), &bed);
    EXPECT_EQ(Patients().GetFreeBed(), nullptr);
}

TEST_F(PatientFlowTest, TheDeskChoiceNeverGivesAnInactiveDesk) {
    BuildFloor(WardObjects(WardBed(0)));
    WalkAway();
    EXPECT_EQ(Patients().ReceptionDeskCheck(), &Desk());
    world().Find("/Reception1")->SetActive(false);
    // Asked repeatedly, so that a choice that differs from call to call cannot pass by luck.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Patients().ReceptionDeskCheck(), nullptr);
}

TEST_F(PatientFlowTest, AHiredNurseTreatsAPatientWithoutTheDoctor) {
    BuildFloor(WardObjects(WardBed(0) + "," + Nurse()));
    WalkAway();
    Step();
    // She enlists as free when the floor starts, without being told.
    EXPECT_EQ(Patients().FreeNurseCount(), 1);
    Patients().StartSummoningPatient();
    Patients().StopAllRoutines();
    ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() != nullptr; }, 10));
    PatientControl* patient = Desk().TopPatient();
    WalkInto(0, 7);
    ASSERT_TRUE(RunUntil([&] { return patient->GetBed() != nullptr; }, 3));
    // With the doctor gone, any progress of the bed's gauge has to come from the nurse.
    WalkAway();

    auto& n = *world().Find("/Nurse1")->GetComponent<hospital::NurseAIControl>();
    ASSERT_TRUE(RunUntil([&] { return BedAt("Bed1").CurrentPatient() == patient; }, 6));
    // She is sent only for a patient who is in the bed, and is no longer free once assigned. The
    // flag turns true when she has arrived, not when she sets out.
    ASSERT_TRUE(RunUntil([&] { return BedAt("Bed1").IsNurseAIHere; }, 6));
    EXPECT_EQ(BedAt("Bed1").CurrentNurse(), &n);
    EXPECT_EQ(Patients().FreeNurseCount(), 0);
    // The gauge runs at the nurse's rate: her base 1 times the doctor's base multiplier (0.85).
    Step();
    EXPECT_FLOAT_EQ(BedAt("Bed1").Zone()->GaugeRate(), 0.85f);
    ASSERT_TRUE(RunUntil([&] { return engine::Prefs::GetInt("1Bed1MoneyStack") > 0; }, 6));
    // The same pay as when the doctor treats: the nurse takes no share.
    EXPECT_EQ(engine::Prefs::GetInt("1Bed1MoneyStack"), 10 * patient->Money());
    EXPECT_FALSE(BedAt("Bed1").IsNurseAIHere);
    // Released together with the payment. She does not walk back first, so the next patient can
    // have her at once.
    EXPECT_EQ(Patients().FreeNurseCount(), 1);  // free again where she stands
    EXPECT_FALSE(n.IsMoving());
}

// Stands in for the second bed's unlock: records the shots it is asked for.
class ShotProbe : public engine::Behaviour {
    ENGINE_TYPE(ShotProbe, engine::Behaviour, "tests.game.ShotProbe")
public:
    // Registers the method under its name, so that the reception zone can call it through its
    // _bed2 reference without knowing this class.
    static void Reflect(engine::TypeBuilder<ShotProbe>& t) { t.Method("DirectCam", &ShotProbe::DirectCam); }
    void DirectCam(bool isSub) { shots.push_back(isSub); }
    std::vector<bool> shots;
};

struct OnboardingCase {
    int level;
    int checkedIn;  // stored before the hospital starts
    // Expected result: whether the onboarding runs at the first moment no bed is free.
    bool runs;
};

class BedOnboardingTest : public PatientFlowTest, public ::testing::WithParamInterface<OnboardingCase> {};

TEST_P(BedOnboardingTest, RunsOnceWhenNoBedWaitsAndTheCountAllowsIt) {
    const OnboardingCase c = GetParam();
    // Registered before the floor is built, because the scene JSON names the type.
    engine::TypeRegistry::Register<ShotProbe>();
    // Replaces the level data so that the floor starts as the hospital under test. Its number is
    // also the prefix of the saved keys.
    WriteResource("levels/H1", LevelData(c.level));
    const std::string prefix = std::to_string(c.level);
    // Set before the floor is built, since the zone reads the count when it starts.
    engine::Prefs::SetInt(prefix + "PatientsCheckedIn", c.checkedIn);
    // The probe's object takes the place of the bed list, so the ward has no bed and the sign has
    // to show.
    BuildFloor(WardObjects(Object("bed2", "Bed2Unlock", "", P(20, 0, 0), R"({"type": "tests.game.ShotProbe"})"), 1.f, "",
                           R"(, "_bed2": )" + Ref("bed2", "tests.game.ShotProbe")));
    WalkAway();
    auto& zone = *world().Find("/ReceptionZone")->GetComponent<hospital::ReceptionZone>();
    auto& probe = *world().Find("/Bed2Unlock")->GetComponent<ShotProbe>();
    EXPECT_EQ(zone.PatientsCheckedIn(), c.checkedIn);
    Patients().StartSummoningPatient();
    Patients().StopAllRoutines();
    ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() != nullptr; }, 10));
    Run(1);
    // The sign appears in every case. Only the onboarding depends on the count, so this also shows
    // that the zone has made its decision.
    ASSERT_TRUE(zone.NoMoreBedShown());
    EXPECT_EQ(engine::Prefs::HasKey(prefix + "Bed2Onboarding"), c.runs);
    // Due is the reverse of done: a case that did not run stays due and can run at a later
    // check-in.
    EXPECT_EQ(zone.BedUnlockOnboardingDue(), !c.runs);
    // Exactly one shot, asked for with false. A second entry would mean the camera was sent twice
    // for one onboarding.
    EXPECT_EQ(probe.shots, c.runs ? std::vector<bool>{false} : std::vector<bool>{});
}

// Hospital 1 waits for two counted check-ins, and a count that went past two (a bed was free when
// it reached two) still runs it; other hospitals run it the first time no bed waits.
INSTANTIATE_TEST_SUITE_P(Hospitals, BedOnboardingTest,
                         ::testing::Values(OnboardingCase{1, 0, false}, OnboardingCase{1, 1, false}, OnboardingCase{1, 2, true},
                                           OnboardingCase{1, 3, true}, OnboardingCase{2, 0, true}),
                         [](const auto& info) {
                             // Gives names such as Hospital1After3. A test name may hold only
                             // letters, digits and underscores, and has to be unique, which the
                             // pair of level and count is here.
                             return "Hospital" + std::to_string(info.param.level) + "After" + std::to_string(info.param.checkedIn);
                         });

TEST_F(PatientFlowTest, TheSecondBedOnboardingIsDoneForGoodOnceItRan) {
    engine::TypeRegistry::Register<ShotProbe>();
    // The stored count of 2 would let it run in hospital 1, so this key is the only thing that
    // holds it back.
    engine::Prefs::SetInt("1Bed2Onboarding", 1);
    engine::Prefs::SetInt("1PatientsCheckedIn", 2);
    BuildFloor(WardObjects(Object("bed2", "Bed2Unlock", "", P(20, 0, 0), R"({"type": "tests.game.ShotProbe"})"), 1.f, "",
                           R"(, "_bed2": )" + Ref("bed2", "tests.game.ShotProbe")));
    WalkAway();
    Patients().StartSummoningPatient();
    Patients().StopAllRoutines();
    ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() != nullptr; }, 10));
    Run(1);
    // The sign is not part of the onboarding and still shows when that is done.
    EXPECT_TRUE(world().Find("/ReceptionZone")->GetComponent<hospital::ReceptionZone>()->NoMoreBedShown());
    EXPECT_TRUE(world().Find("/Bed2Unlock")->GetComponent<ShotProbe>()->shots.empty());
}

TEST_F(PatientFlowTest, TheFirstCheckInTakesDownOnlyTheReceptionsOwnArrow) {
    WriteResource("templates/Arrow", R"({"template": true, "objects": [{"id": "r", "name": "Arrow", "parent": null,
        "active": true, "components": [{"type": "hospital.ArrowObject", "fields": {}}]}]})");
    // Appended, because the pool entry for patients from SetUp has to stay. Three arrows leave one
    // to spare for the two used here.
    _extraPools += R"(, {"Object": {"asset": "templates/Arrow"}, "Amount": 3})";
    const std::string ai = Object("ai", "ReceptionAI", "", P(0, 0, 0),
        R"({"type": "hospital.ReceptionAI", "fields": {"_zoneTransform": {"ref": "rz", "component": "engine.Transform"}}})") + "," +
        Object("am", "ArrowManager", "", P(0, 0, 0), R"({"type": "hospital.ArrowManager"})");
    // Two beds, so that the second patient can be checked in as well, after the arrow has been
    // shown again.
    BuildFloor(WardObjects(WardBed(0) + "," + WardBed(1) + "," + ai, 1.f, "",
                           R"(, "_receptionAI": )" + Ref("ai", "hospital.ReceptionAI")));
    WalkAway();
    auto& arrows = *hospital::ArrowManager::Instance();
    auto& reception = *world().Find("/ReceptionAI")->GetComponent<hospital::ReceptionAI>();
    reception.DisplayOnboarding();
    // Another guide comes later and is the current arrow.
    engine::Object* other = arrows.CreateOptionalArrow(world().Find("/Bed2")->transform());
    ASSERT_NE(other, nullptr);
    // The newest arrow is the current one. This sets the trap: removing the current arrow instead
    // of the reception's own would take the wrong one.
    ASSERT_EQ(arrows.CurrentArrow()->ObjPointingAt(), &world().Find("/Bed2")->transform());

    PatientControl* queued[2];
    for (auto*& p : queued) {
        p = Patients().SummonPatient(world().Find("/SpawnPoint")->transform(), false);
        ASSERT_NE(p, nullptr);
        Patients().SetPatientToReceptionDesk(p, &Desk());
        Desk().MovePatientToDesk(p);
        Run(1);
    }
    ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() == queued[0]; }, 10));
    // The doctor stays in the zone from here on, so the second patient is checked in later without
    // another walk.
    WalkInto(0, 7);
    ASSERT_TRUE(RunUntil([&] { return queued[0]->GetBed() != nullptr; }, 3));
    EXPECT_EQ(reception.OnboardingArrow(), nullptr);
    // The one left is the other guide, which must be the same object and still active, not merely
    // an arrow of the same kind.
    EXPECT_EQ(arrows.OptionalCount(), 1);
    EXPECT_EQ(&arrows.CurrentArrow()->object(), other);
    EXPECT_TRUE(other->activeInHierarchy());

    // Shown again, it stays through later check-ins.
    reception.DisplayOnboarding();
    // Only the first check-in takes the arrow down. Both arrows are therefore still there after
    // this one, the reception's and the other guide's.
    ASSERT_TRUE(RunUntil([&] { return queued[1]->GetBed() != nullptr; }, 10));
    EXPECT_NE(reception.OnboardingArrow(), nullptr);
    EXPECT_EQ(arrows.OptionalCount(), 2);
}

TEST_F(PatientFlowTest, NurseSpeedsFollowTheStaffUpgradeTables) {
    // The levels are indexes into the lists that count from 0: speed level 2 picks 1.2 out of 1,
    // 1.1, 1.2, and treatment level 3 picks 1.45.
    WriteResource("up/StaffSpeedLevel", R"({"type": "engine.data.IntVariable", "fields": {"value": 2}})");
    WriteResource("up/StaffTreatLevel", R"({"type": "engine.data.IntVariable", "fields": {"value": 3}})");
    WriteResource("up/StaffSpeed", R"({"type": "hospital.ScriptableListFloat", "fields": {"value": {"list": [1, 1.1, 1.2]}}})");
    WriteResource("up/StaffTreat", R"({"type": "hospital.ScriptableListFloat", "fields": {"value": {"list": [1, 1.15, 1.3, 1.45]}}})");
    // Read while the floor is built, so it has to be set before BuildFloor.
    _upgradeFields = R"("curLvSpeedStaff": {"asset": "up/StaffSpeedLevel"}, "curLvTreatmentSpeedStaff": {"asset": "up/StaffTreatLevel"},
        "lvSpeedDataStaff": {"asset": "up/StaffSpeed"}, "lvTreatmentSpeedDataStaff": {"asset": "up/StaffTreat"})";
    BuildFloor(WardObjects(WardBed(0) + "," + Nurse()));
    WalkAway();
    auto& n = *world().Find("/Nurse1")->GetComponent<hospital::NurseAIControl>();
    auto& agent = *world().Find("/Nurse1")->GetComponent<engine::NavMeshAgent>();
    // Her base speed comes from the player manager; the table only multiplies it. The first check
    // is made while she stands still.
    const float walk = pm().NurseMoveSpeed;
    EXPECT_FLOAT_EQ(agent.speed(), walk * 1.2f);

    PatientControl* patient = CheckInOne();
    ASSERT_NE(patient, nullptr);
    // Wait until she is on her way, or the next lines would not show that a speed already in use
    // is changed.
    ASSERT_TRUE(RunUntil([&] { return n.IsMoving(); }, 6));
    // A level bought mid-walk is followed on the next frame.
    engine::Resources::Load<engine::IntVariable>("up/StaffSpeedLevel")->SetValue(1);
    Step();
    // Guards the check below: had she arrived in that frame, the new speed would say nothing about
    // a walk in progress.
    EXPECT_TRUE(n.IsMoving());
    EXPECT_FLOAT_EQ(agent.speed(), walk * 1.1f);

    ASSERT_TRUE(RunUntil([&] { return BedAt("Bed1").IsNurseAIHere; }, 8));
    Step();
    // The rate is the nurse's own multiplier times the table entry. It is read a frame after she
    // arrives, when the zone has taken it over.
    EXPECT_FLOAT_EQ(BedAt("Bed1").Zone()->GaugeRate(), n.TreatmentSpeedMultiplier() * 1.45f);
    engine::Resources::Load<engine::IntVariable>("up/StaffTreatLevel")->SetValue(1);
    Step();
    // Lowering the level slows a treatment already running, so the rate is not fixed at its start.
    EXPECT_FLOAT_EQ(BedAt("Bed1").Zone()->GaugeRate(), n.TreatmentSpeedMultiplier() * 1.15f);
}

TEST_F(PatientFlowTest, ANursesUpgradeLevelIsKeptAndOnlyItsZonesLevelsAreBought) {
    // A level kept from an earlier session, stored before the object that reads it is built.
    engine::Prefs::SetInt("1Nurse1RoomUpgradeCheck", 1);
    // Two upgrade zones mean that the levels 1 and 2 can be bought.
    const std::string room = Object("room", "Nurse1Room", "", P(12, 0, 0), "") + "," +
        Object("check", "Upgrade", "room", P(0, 0, 0),
               R"({"type": "hospital.NurseUpgradeCheck", "fields": {"_nurseAIControl": )" + Ref("nurse", "hospital.NurseAIControl") +
                   R"(, "_upgradeZones": [)" + Ref("up1", "hospital.TrashZone") + "," + Ref("up2", "hospital.TrashZone") + "]}}") + "," +
        ZoneObjects("up1", "Level1", "hospital.TrashZone", 14, 0, "", "Untagged", "\"room\"") + "," +
        ZoneObjects("up2", "Level2", "hospital.TrashZone", 16, 0, "", "Untagged", "\"room\"") + "," +
        Object("stats", "StatController", "", P(0, 0, 0), R"({"type": "hospital.StatController"})");
    BuildFloor(WardObjects(Nurse() + "," + room));
    auto& check = *world().Find("/Nurse1Room/Upgrade")->GetComponent<hospital::NurseUpgradeCheck>();
    // The key takes the room's name, not that of the object "Upgrade", so each room keeps its own
    // level. Changing the form of the key would lose levels already saved.
    EXPECT_EQ(check.KeyName(), "1Nurse1RoomUpgradeCheck");
    EXPECT_EQ(check.Level(), 1);

    // A valid level is kept, saved and reported in the same call; no frame is stepped.
    check.SetLevel(2);
    EXPECT_EQ(check.Level(), 2);
    EXPECT_EQ(engine::Prefs::GetInt("1Nurse1RoomUpgradeCheck", -1), 2);
    auto events = Calls("ABTest", "CustomEvent");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().args["name"], "upgrade");
    EXPECT_NE(events.back().args["value"].get<std::string>().find("upgradeType=nurse;upgradeRank=2;"), std::string::npos);

    // No zone sells these: refused, nothing kept, nothing reported.
    const std::size_t reported = Calls("ABTest", "CustomEvent").size();
    // Just below the range, just above it, and negative. The level stays at 2 each time instead of
    // being clamped to the nearest valid one.
    for (int level : {0, 3, -1}) {
        check.SetLevel(level);
        EXPECT_EQ(check.Level(), 2) << level;
    }
    EXPECT_EQ(engine::Prefs::GetInt("1Nurse1RoomUpgradeCheck", -1), 2);
    EXPECT_EQ(Calls("ABTest", "CustomEvent").size(), reported);
    EXPECT_EQ(log().Count(engine::LogType::Error, "NurseUpgradeCheck '1Nurse1RoomUpgradeCheck': level 3 is outside its 2 upgrade zones"), 1);
}

TEST_F(PatientFlowTest, APatientFromThePoolTurnsToItsReceptionSlotInEveryLife) {
    BuildFloor(WardObjects(""));
    WalkAway();
    engine::Transform& slot = world().Find("/Reception1/Slot0")->transform();
    // Turned by a quarter so that a patient who merely keeps the direction he walked in does not
    // pass.
    slot.SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
    engine::Object* first = nullptr;
    for (int life = 0; life < 2; ++life) {
        PatientControl* p = Patients().SummonPatient(world().Find("/SpawnPoint")->transform(), false);
        ASSERT_NE(p, nullptr);
        if (life == 0) first = &p->object();
        // The second life has to reuse the first one's object, or the test would not show whether
        // state left over from a former life stops the turn.
        EXPECT_EQ(&p->object(), first);  // the same pooled object again
        Patients().SetPatientToReceptionDesk(p, &Desk());
        Desk().MovePatientToDesk(p);
        ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() == p; }, 10)) << life;
        // Standing at the desk comes first and the turn follows, so it gets some time to finish.
        Run(1.2);
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // of 0.999 allows about 5 degrees, as 2 * acos(0.999) is 5.1.
        EXPECT_GT(std::abs(glm::dot(p->transform().rotation(), slot.rotation())), 0.999f) << "life " << life;
        ASSERT_EQ(Desk().GetTopPatient(), p);
        // Ends this life and hands the object back, so that the next summoning can return it.
        p->DisablePatient();
        Step();
    }
}

// The walker stays on the floor; the bed's patient start may lie on the raised top he is laid on.
TEST_F(PatientFlowTest, AWalkerReachesABedWhosePatientStartLiesAboveTheFloor) {
    BuildFloor(WardObjects(WardBed(0)));
    auto& start = world().Find("/Bed1/PatientStart")->transform();
    // Higher than a walker can stand, so an arrival test that compared full 3D positions might
    // never be met. The start stays at the bed's own x and z.
    start.SetLocalPosition({0, 0.65f, 0});
    WalkAway();
    PatientControl* patient = CheckInOne();
    ASSERT_NE(patient, nullptr);
    ASSERT_TRUE(RunUntil([&] { return BedAt("Bed1").CurrentPatient() == patient; }, 8)) << "he never got on the bed";
    // He is attached to the start itself, and his height comes from it.
    EXPECT_EQ(patient->transform().parent(), &start);
    EXPECT_NEAR(patient->transform().position().y, 0.65f, 1e-4f) << "he lies on the top, not on the floor";
}

TEST_F(PatientFlowTest, APatientSentToAMultiPatientPlaceOfAWardBedGoesBackToTheQueue) {
    // The place has the tag of a multi-patient bed, but the bed he is given is an ordinary ward
    // bed. That mismatch is what the patient has to notice on arrival.
    BuildFloor(WardObjects(WardBed(0) + "," + Object("place", "GroupPlace", "", P(-3, 0, -2), "", "BedMultiple")));
    WalkAway();
    PatientControl* p = Patients().SummonPatient(world().Find("/SpawnPoint")->transform(), false);
    ASSERT_NE(p, nullptr);
    // Gives him a desk to go back to, since he was never in its queue here.
    p->SetReceptionDesk(&Desk());  // checked in there earlier
    // Bed and target are set by hand and disagree on purpose; a normal check-in does not run in
    // this test.
    p->SetBed(&BedAt("Bed1"));
    p->SetTarget(&world().Find("/GroupPlace")->transform());
    // Waiting for a count of exactly one finds the moment of the report, before he has had time to
    // walk back.
    ASSERT_TRUE(RunUntil([&] { return log().Count(engine::LogType::Error, "which is not a multi-patient bed") == 1; }, 10));
    // He gives up the bed and gets the first number of the empty queue at once, then walks to the
    // desk, where he is the top patient again.
    EXPECT_EQ(p->GetBed(), nullptr);
    EXPECT_EQ(p->PatientNum, 0);
    ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() == p; }, 10));
    // The ward bed never took him in, so nothing there has to be undone.
    EXPECT_EQ(BedAt("Bed1").CurrentPatient(), nullptr);
}

}  // namespace

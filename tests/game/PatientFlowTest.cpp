#include <gtest/gtest.h>

#include <string>

#include "FloorFixture.h"
#include "FlowScene.h"
#include "engine/io/Prefs.h"
#include "game/managers/PatientManager.h"
#include "game/nurses/NurseAIControl.h"
#include "game/patients/PatientControl.h"
#include "game/zones/Bed.h"
#include "game/zones/BedZone.h"
#include "game/zones/MoneyStack.h"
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
    void SetUp() override {
        FloorFixture::SetUp();
        WriteResource("anim/Patient", PatientController());
        WriteResource("templates/Patient", PatientTemplate());
        WriteResource("ill/Head", R"({"type": "hospital.IllnessData", "fields": {"Name": "Headache", "Type": "Pain", "Treatment": "BasicTreatment", "PoolID": "Patient"}})");
        WriteResource("patients/H1", R"({"type": "hospital.LevelPatientData", "fields": {"Basic": [{"asset": "ill/Head"}], "ER": [], "Surgery": []}})");
        _extraPools = R"(, {"Object": {"asset": "templates/Patient"}, "Amount": 3})";
        _poolFields = R"(, "_levelPatientData": {"asset": "patients/H1"})";
    }

    PatientManager& Patients() { return *PatientManager::Instance(); }
    ReceptionDesk& Desk() { return *world().Find("/Reception1")->GetComponent<ReceptionDesk>(); }
    Bed& BedAt(const char* name) { return *world().Find(std::string("/") + name)->GetComponent<Bed>(); }
    hospital::MoneyStack& StackOf(const std::string& path) {
        return *world().Find(path + "/StackRoot/MoneyStack")->GetComponent<hospital::MoneyStack>();
    }

    // Runs frames until `done` holds; false after `seconds`.
    template <class F>
    bool RunUntil(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The doctor walks into the volume centred at (x, z) from 2.5 m before it (on -z).
    void WalkInto(float x, float z) {
        Doc().transform().SetPosition({x, 0, z - 2.5f});
        Stick({0, 1}, 0.6);
    }
    void WalkAway() { Doc().transform().SetPosition({-12, 0, 12}); Step(2); }
};

TEST_F(PatientFlowTest, APatientIsCheckedInTreatedPaysAndLeavesAndTheDoctorCollectsEveryBill) {
    BuildFloor(WardObjects(WardBed(0)));
    WalkAway();
    Patients().StartSummoningPatient();
    EXPECT_EQ(Patients().TotalPatientNum(), 1);
    // Stop the spawn loop so this patient is alone.
    Patients().StopAllRoutines();
    ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() != nullptr; }, 10));
    PatientControl* patient = Desk().TopPatient();
    EXPECT_TRUE(patient->IsFirstPatient());
    const int bills = patient->Money();
    EXPECT_GE(bills, 3);
    EXPECT_LE(bills, 5);
    EXPECT_FALSE(world().Find("/ReceptionZone")->GetComponent<hospital::ReceptionZone>()->NoMoreBedShown());

    // Check-in: the doctor stands in the reception zone; the patient walks to the only bed.
    WalkInto(0, 7);
    ASSERT_TRUE(RunUntil([&] { return patient->GetBed() != nullptr; }, 3));
    EXPECT_EQ(patient->GetBed(), &BedAt("Bed1"));
    EXPECT_FALSE(Patients().BedCheck());
    EXPECT_EQ(engine::Prefs::GetInt("1Reception1MoneyStack"), 20);  // 2 bills of 10

    // Treatment: he lies down, the doctor treats, the bed pays, he leaves through the door.
    WalkInto(8, 3.5f);
    ASSERT_TRUE(RunUntil([&] { return BedAt("Bed1").CurrentPatient() == patient; }, 6));
    ASSERT_TRUE(RunUntil([&] { return engine::Prefs::GetInt("1Bed1MoneyStack") > 0; }, 6));
    EXPECT_EQ(engine::Prefs::GetInt("1Bed1MoneyStack"), 10 * bills);
    EXPECT_EQ(BedAt("Bed1").CurrentPatient(), nullptr);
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
    EXPECT_EQ(pm().Money(), 10.0 * (bills + 2));
    EXPECT_EQ(engine::Prefs::GetInt("1Bed1MoneyStack", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("1Reception1MoneyStack", -1), 0);
}

TEST_F(PatientFlowTest, WithoutAFreeBedTheSignShowsAndNobodyIsCheckedIn) {
    BuildFloor(WardObjects(""));
    WalkAway();
    Patients().StartSummoningPatient();
    Patients().StopAllRoutines();
    ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() != nullptr; }, 10));
    WalkInto(0, 7);
    Run(3);
    auto* zone = world().Find("/ReceptionZone")->GetComponent<hospital::ReceptionZone>();
    EXPECT_TRUE(zone->NoMoreBedShown());
    EXPECT_EQ(zone->GaugeTimer(), 0.f);
    EXPECT_NE(Desk().TopPatient(), nullptr);
    EXPECT_FALSE(engine::Prefs::HasKey("1Reception1MoneyStack"));
}

TEST_F(PatientFlowTest, QueuedPatientsMoveUpAndTheFullQueueRefusesMore) {
    BuildFloor(WardObjects(WardBed(0) + "," + WardBed(1) + "," + WardBed(2)));
    WalkAway();
    PatientControl* queued[3];
    for (int i = 0; i < 3; ++i) {
        queued[i] = Patients().SummonPatient(world().Find("/SpawnPoint")->transform(), false);
        ASSERT_NE(queued[i], nullptr);
        Patients().SetPatientToReceptionDesk(queued[i], &Desk());
        Desk().MovePatientToDesk(queued[i]);
        EXPECT_EQ(queued[i]->PatientNum, i);
        Run(1);
    }
    EXPECT_TRUE(Desk().ReceptionQueueFullCheck());
    EXPECT_EQ(Patients().ReceptionDeskCheck(), nullptr);  // the only desk is full
    bool ok = RunUntil([&] { return Desk().TopPatient() == queued[0]; }, 10);
    ASSERT_TRUE(ok);
    Run(3);

    WalkInto(0, 7);
    ASSERT_TRUE(RunUntil([&] { return queued[0]->GetBed() != nullptr; }, 3));
    WalkAway();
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
    chair->SetActive(false);
    chair->SetActive(true);
    Run(1);
    EXPECT_EQ(Patients().FreeChairCount(), 1);

    Bed& bed = BedAt("Bed1");
    Patients().AddFreeBed(&bed);
    EXPECT_EQ(Patients().FreeBedCount(), 1);
    // A forced finish of an idle bed lists it free, still once.
    bed.Zone()->ForcePerformGaugeAction();
    EXPECT_EQ(Patients().FreeBedCount(), 1);
    EXPECT_EQ(Patients().GetFreeBed(), &bed);
    EXPECT_EQ(Patients().GetFreeBed(), nullptr);
}

TEST_F(PatientFlowTest, TheDeskChoiceNeverGivesAnInactiveDesk) {
    BuildFloor(WardObjects(WardBed(0)));
    WalkAway();
    EXPECT_EQ(Patients().ReceptionDeskCheck(), &Desk());
    world().Find("/Reception1")->SetActive(false);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Patients().ReceptionDeskCheck(), nullptr);
}

TEST_F(PatientFlowTest, AHiredNurseTreatsAPatientWithoutTheDoctor) {
    WriteResource("anim/Nurse", R"({"type": "engine.AnimatorController", "fields": {"parameters": [
        {"name": "moveSpeed", "type": "Float"}, {"name": "basicTreatmentIndex", "type": "Float"},
        {"name": "treatmentFinished", "type": "Trigger"}],
      "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
        {"name": "BasicTreatment", "length": 1, "loop": true}], "anyStateTransitions": [
        {"to": "Idle", "conditions": [{"parameter": "treatmentFinished", "mode": "If"}]}]}]}})");
    const std::string nurse = Object("nurse", "Nurse1", "", P(10, 0, 0),
        R"({"type": "engine.NavMeshAgent", "fields": {"speed": 3, "acceleration": 20, "radius": 0.3}},
           {"type": "engine.Animator", "fields": {"controller": {"asset": "anim/Nurse"}}},
           {"type": "hospital.NurseAIAnimControl", "fields": {}},
           {"type": "hospital.NurseAIControl", "fields": {"_agent": {"ref": "nurse", "component": "engine.NavMeshAgent"},
             "_anim": {"ref": "nurse", "component": "engine.Animator"},
             "_nurseAIAnimControl": {"ref": "nurse", "component": "hospital.NurseAIAnimControl"}}})", "Actor");
    BuildFloor(WardObjects(WardBed(0) + "," + nurse));
    WalkAway();
    Step();
    EXPECT_EQ(Patients().FreeNurseCount(), 1);
    Patients().StartSummoningPatient();
    Patients().StopAllRoutines();
    ASSERT_TRUE(RunUntil([&] { return Desk().TopPatient() != nullptr; }, 10));
    PatientControl* patient = Desk().TopPatient();
    WalkInto(0, 7);
    ASSERT_TRUE(RunUntil([&] { return patient->GetBed() != nullptr; }, 3));
    WalkAway();

    auto& n = *world().Find("/Nurse1")->GetComponent<hospital::NurseAIControl>();
    ASSERT_TRUE(RunUntil([&] { return BedAt("Bed1").CurrentPatient() == patient; }, 6));
    ASSERT_TRUE(RunUntil([&] { return BedAt("Bed1").IsNurseAIHere; }, 6));
    EXPECT_EQ(BedAt("Bed1").CurrentNurse(), &n);
    EXPECT_EQ(Patients().FreeNurseCount(), 0);
    // The gauge runs at the nurse's rate: her base 1 times the doctor's base multiplier (0.85).
    Step();
    EXPECT_FLOAT_EQ(BedAt("Bed1").Zone()->GaugeRate(), 0.85f);
    ASSERT_TRUE(RunUntil([&] { return engine::Prefs::GetInt("1Bed1MoneyStack") > 0; }, 6));
    EXPECT_EQ(engine::Prefs::GetInt("1Bed1MoneyStack"), 10 * patient->Money());
    EXPECT_FALSE(BedAt("Bed1").IsNurseAIHere);
    EXPECT_EQ(Patients().FreeNurseCount(), 1);  // free again where she stands
    EXPECT_FALSE(n.IsMoving());
}

}  // namespace

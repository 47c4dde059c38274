// The emergency room: the ambulance's road, the emergency manager's lists, the wheeled top's
// return, the emergency bed and its zones, the emergency nurse, the death countdown.
#include <gtest/gtest.h>

#include <memory>

#include "FloorFixture.h"
#include "engine/io/Prefs.h"
#include "engine/services/CallLog.h"
#include "game/data/IllnessManager.h"
#include "game/emergency/AmbulanceControl.h"
#include "game/emergency/AttachBed.h"
#include "game/emergency/BedAttachZone.h"
#include "game/emergency/BedDeliverZone.h"
#include "game/emergency/BedER.h"
#include "game/emergency/DeathTimer.h"
#include "game/emergency/ERManager.h"
#include "game/emergency/PatientER.h"
#include "game/managers/PatientManager.h"
#include "game/nurses/NurseAmbulanceControl.h"
#include "game/nurses/NurseERControl.h"
#include "game/zones/Bed.h"
#include "game/zones/BedZone.h"

namespace hospital::testing {
namespace {

// Assembles one scene object as JSON by plain concatenation, with no escaping. An empty parent
// becomes null, which makes a root object; pos must already be a JSON array, and components a
// comma-separated run of JSON objects without the enclosing brackets.
std::string Node(const std::string& id, const std::string& name, const std::string& parent, const std::string& pos,
                const std::string& components, bool active = true, const std::string& layer = "Default") {
    return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "parent": )" + (parent.empty() ? "null" : "\"" + parent + "\"") +
           R"(, "active": )" + (active ? "true" : "false") + R"(, "layer": ")" + layer + R"(", "transform": {"position": )" + pos +
           R"(}, "components": [)" + components + "]}";
}

std::string Pos(float x, float z) { return "[" + std::to_string(x) + ", 0, " + std::to_string(z) + "]"; }

// Writes a reference for a component field: with an id alone it points at the object itself, with
// a component type at that component on the object. The target must carry that id somewhere in the
// same scene.
std::string R(const std::string& id, const std::string& component = "") {
    return component.empty() ? R"({"ref": ")" + id + R"("})" : R"({"ref": ")" + id + R"(", "component": ")" + component + R"("})";
}

// An emergency bed at (x, 0, 10) with its treatment and attach zones and wheeled top.
std::string ERBed(int k, float x) {
    // Ids count from 0 but names from 1, so k = 0 gives id er0 and the path /ERBed1 that the tests
    // look up. Using a different k for each bed keeps the ids distinct.
    const std::string id = "er" + std::to_string(k), name = "ERBed" + std::to_string(k + 1);
    const std::string zone = id + "Zone", attach = id + "Attach", top = id + "Top";
    // Gives a zone its trigger box as a child whose id is the owner's plus Vol. The zone's
    // _zoneObject and _zoneCollider refer to that id, so the suffix must stay the same in both
    // places.
    auto vol = [](const std::string& owner) {
        return Node(owner + "Vol", "Volume", owner, "[0, 0, 0]",
                   R"({"type": "engine.BoxCollider", "fields": {"isTrigger": true, "size": [1, 2, 1]}}, {"type": "hospital.ZoneCollider", "fields": {}})",
                   true, "Zone");
    };
    // The wheeled top hangs under ERBedPos, not directly under the bed, and is also the bed's
    // _patientStart. The countdown object starts inactive with a limit of 2 seconds, which the
    // timing tests rely on. The top receives nothing but its _bedER, so its way home has to work
    // without further wiring.
    return Node(id, name, "", Pos(x, 10),
               R"({"type": "hospital.BedER", "fields": {"_patientStart": )" + R(top, "engine.Transform") + R"(, "_bedZone": )" +
                   R(zone, "hospital.BedZone") + R"(, "_eRBedPos": )" + R(id + "Home", "engine.Transform") + R"(, "_eRBedCollider": )" +
                   R(id + "Frame") + R"(, "_deathTimer": )" + R(id + "Timer", "hospital.DeathTimer") + "}}") + "," +
           Node(id + "Home", "ERBedPos", id, "[0, 0, 0]", "") + "," +
           Node(top, "AttachTop", id + "Home", "[0, 0, 0]",
               R"({"type": "hospital.AttachBed", "fields": {"_bedER": )" + R(id, "hospital.BedER") + "}}") + "," +
           Node(id + "Frame", "Frame", id, "[0, 0, 0]", "") + "," +
           Node(id + "Timer", "DeathTimer", id, "[0, 2, 0]", R"({"type": "hospital.DeathTimer", "fields": {"MAX_TIMER": 2}})", false) + "," +
           Node(zone, "BedZone", id, "[0, 0, -2]",
               R"({"type": "hospital.BedERZone", "fields": {"GAUGE_MAX_TIME": 1, "_zoneObject": )" + R(zone + "Vol") +
                   R"(, "_zoneCollider": )" + R(zone + "Vol", "hospital.ZoneCollider") + R"(, "_bed": )" + R(id, "hospital.Bed") +
                   R"(, "_bedER": )" + R(id, "hospital.BedER") + R"(, "_bedAttachZone": )" + R(attach, "hospital.BedAttachZone") + "}}") +
           "," + vol(zone) + "," +
           Node(attach, "AttachZone", id, "[2, 0, -2]",
               R"({"type": "hospital.BedAttachZone", "fields": {"GAUGE_MAX_TIME": 1, "_zoneObject": )" + R(attach + "Vol") +
                   R"(, "_zoneCollider": )" + R(attach + "Vol", "hospital.ZoneCollider") + R"(, "_bedER": )" + R(id, "hospital.BedER") +
                   R"(, "_attachBed": )" + R(top) + R"(, "_noMoreBedCanvas": )" + R(attach + "Sign", "engine.ui.Canvas") + "}}") +
           "," + vol(attach) + "," +
           Node(attach + "Sign", "NoBed", attach, "[0, 2, 0]",
               R"({"type": "engine.ui.RectTransform", "fields": {}}, {"type": "engine.ui.Canvas", "fields": {}})");
}

// A ward bed at (x, 0, -10) with its zone and delivery zone, the patient manager's ward.
std::string WardBedWithDelivery(int k, float x) {
    // The zone id matters outside this helper: a test passes w0Zone to the emergency manager as
    // _forceFreeBed, so renaming the suffix would break that reference.
    const std::string id = "w" + std::to_string(k), zone = id + "Zone", del = id + "Deliver";
    auto vol = [](const std::string& owner) {
        return Node(owner + "Vol", "Volume", owner, "[0, 0, 0]",
                   R"({"type": "engine.BoxCollider", "fields": {"isTrigger": true, "size": [1, 2, 1]}}, {"type": "hospital.ZoneCollider", "fields": {}})",
                   true, "Zone");
    };
    return Node(id, "Bed" + std::to_string(k + 1), "", Pos(x, -10),
               R"({"type": "hospital.Bed", "fields": {"_patientStart": )" + R(id + "Start", "engine.Transform") + R"(, "_bedZone": )" +
                   R(zone, "hospital.BedZone") + R"(, "_bedDeliverZone": )" + R(del, "hospital.BedDeliverZone") + "}}") + "," +
           Node(id + "Start", "PatientStart", id, "[0, 0, 0]", "", true, "Bed") + "," +
           Node(zone, "BedZone", id, "[0, 0, -2]",
               R"({"type": "hospital.BedZone", "fields": {"GAUGE_MAX_TIME": 1, "_zoneObject": )" + R(zone + "Vol") +
                   R"(, "_zoneCollider": )" + R(zone + "Vol", "hospital.ZoneCollider") + R"(, "_bed": )" + R(id, "hospital.Bed") + "}}") +
           "," + vol(zone) + "," +
           Node(del, "DeliverZone", id, "[0, 0, -3.5]",
               R"({"type": "hospital.BedDeliverZone", "fields": {"_zoneObject": )" + R(del + "Vol") + R"(, "_zoneCollider": )" +
                   R(del + "Vol", "hospital.ZoneCollider") + "}}") + "," + vol(del);
}

// The id doubles as the object name. Callers pass four points on a straight line, a single cubic
// Bezier segment, so the path length is simply the distance between its ends.
std::string Path(const std::string& id, const std::string& points) {
    return Node(id, id, "", "[0, 0, 0]", R"({"type": "engine.BezierPath", "fields": {"points": )" + points + "}}");
}

// Fixture for the emergency tests. Resources and pool entries are prepared in SetUp, but the floor
// is built by each test through BuildER, because the paths, beds and people differ from test to
// test.
class EmergencyTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        WriteResource("templates/Ambulance", R"({"template": true, "objects": [{"id": "r", "name": "Ambulance", "parent": null,
            "active": true, "components": [{"type": "hospital.AmbulanceControl", "fields": {"MAX_SPEED": 12, "_acceleration": 6}}]}]})");
        WriteResource("templates/PatientBurn", R"({"template": true, "objects": [{"id": "r", "name": "PatientBurn", "parent": null,
            "active": true, "components": [{"type": "hospital.PatientDerma", "fields": {}}]}]})");
        // Begins with a comma because it is appended to a JSON list of pools that already has
        // entries. It must be set before BuildER builds the floor. There is one ambulance in the
        // pool, so a test sees the same vehicle come and go.
        _extraPools = R"(, {"Object": {"asset": "templates/Ambulance"}, "Amount": 1}, {"Object": {"asset": "templates/PatientBurn"}, "Amount": 2})";
    }
    void TearDown() override {
        // The illness list is reached through a static function and outlives the scene, so it is
        // emptied here to keep one test's illnesses out of the next.
        IllnessManager::ER().clear();
        FloorFixture::TearDown();
    }
    static std::shared_ptr<Illness> Burn() {
        // The last argument matches the name of the pooled PatientBurn template from SetUp; the
        // two must stay equal for a patient to be found for this illness.
        return std::make_shared<Illness>(IllnessName::Burn, IllnessType::ER, "ERTreatment", "PatientBurn");
    }
    // The emergency manager with `paths` (ids of BezierPath objects in `extra`), then `extra`.
    void BuildER(const std::string& paths, const std::string& extra, const std::string& erFields = "") {
        // The pieces are joined with commas, and an empty extra adds none, which would otherwise
        // leave a trailing comma in the JSON. erFields follows the path list inside the same
        // fields object, so a non-empty value has to bring its own leading comma.
        BuildFloor(Node("pm", "PatientManager", "", "[0, 0, 0]", R"({"type": "hospital.PatientManager", "fields": {"_isManual": true}})") +
                   "," + Node("stats", "StatController", "", "[0, 0, 0]", R"({"type": "hospital.StatController", "fields": {}})") +
                   "," + Node("er", "ERManager", "", "[0, 0, 0]",
                             R"({"type": "hospital.ERManager", "fields": {"_paths": [)" + paths + "]" + erFields + "}}") +
                   (extra.empty() ? "" : "," + extra));
        // Assigned rather than appended, so exactly one emergency illness exists whatever the list
        // held before. It is in place before the first step, and tests that need more replace the
        // list afterwards.
        IllnessManager::ER() = {Burn()};
        Step();
    }
    ERManager& er() { return *ERManager::Instance(); }
};

TEST_F(EmergencyTest, TheAmbulanceArrivesOnceAtTheEndOfItsArrivingPathWhateverThePathsAfter) {
    // In along x, then two paths away: only the end of the first is the door.
    BuildER(R(std::string("p0"), "engine.BezierPath") + "," + R("p1", "engine.BezierPath") + "," + R("p2", "engine.BezierPath"),
            Path("p0", "[[60, 0, 0], [40, 0, 0], [20, 0, 0], [0, 0, 0]]") + "," + Path("p1", "[[0, 0, 0], [0, 0, -5], [0, 0, -10], [0, 0, -15]]") +
                "," + Path("p2", "[[0, 0, -15], [-5, 0, -15], [-10, 0, -15], [-20, 0, -15]]"));
    er().CallAmbulance(false);
    AmbulanceControl* ambulance = er().Ambulance();
    ASSERT_NE(ambulance, nullptr);
    float slowest = 1e9f;
    // The step limit turns an ambulance that never arrives into a failed assertion below instead
    // of an endless loop.
    for (int i = 0; i < 60 * 30 && !er().AmbulanceWaiting(); ++i) {
        Step();
        // Sampled only while it moves, since the halt at the door would otherwise pull the minimum
        // below MIN_SPEED.
        if (ambulance->IsMoving()) slowest = std::min(slowest, ambulance->Speed());
    }
    ASSERT_TRUE(er().AmbulanceWaiting());
    // While it stands at the door the index already names the next path, so leaving continues with
    // p1 and does not repeat p0.
    EXPECT_EQ(ambulance->PathIndex(), 1);
    EXPECT_FALSE(ambulance->IsMoving());
    EXPECT_GE(slowest, AmbulanceControl::MIN_SPEED);
    EXPECT_LT(glm::length(ambulance->transform().position()), 0.11f);

    // Held directly so that the loop can watch the object itself until the pool switches it off,
    // without asking the manager for its current ambulance.
    engine::Object& car = ambulance->object();
    er().AmbulanceLeave();
    int arrivals = 0;
    for (int i = 0; i < 60 * 20 && car.activeSelf(); ++i) {
        Step();
        // Any step in which the manager reports a waiting ambulance counts, so an arrival raised
        // at the end of p1 or p2 would show up here.
        if (er().AmbulanceWaiting()) ++arrivals;
    }
    EXPECT_EQ(arrivals, 0) << "the paths after the door raise no arrival";
    EXPECT_FALSE(car.activeSelf()) << "back in its pool after the last path";
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty()) << log().Messages(engine::LogType::Error).front();
}

TEST_F(EmergencyTest, AMaxSpeedBelowFiveIsReportedAtWakeAndTheAmbulanceDrivesAtFive) {
    BuildER(R("p0", "engine.BezierPath") + "," + R("p1", "engine.BezierPath"),
            Path("p0", "[[40, 0, 0], [30, 0, 0], [10, 0, 0], [0, 0, 0]]") + "," + Path("p1", "[[0, 0, 0], [0, 0, -3], [0, 0, -6], [0, 0, -10]]") + "," +
                Node("slow", "SlowAmbulance", "", "[0, 0, 0]",
                    R"({"type": "hospital.AmbulanceControl", "fields": {"MAX_SPEED": 3, "_acceleration": 6}})"));
    // Checked before this ambulance receives any path, so the report depends on the field value
    // alone and not on driving.
    EXPECT_EQ(log().Count(engine::LogType::Error, "'SlowAmbulance': MAX_SPEED 3"), 1);
    auto& slow = Get<AmbulanceControl>("/SlowAmbulance");
    // This ambulance was placed in the scene by hand and not called by the manager, so the test
    // hands it the paths and starts it itself. With a maximum of 3 below the minimum of 5, the
    // minimum wins.
    slow.SetPaths(er().Paths());
    slow.InitAmbulance();
    Step(10);
    EXPECT_FLOAT_EQ(slow.Speed(), AmbulanceControl::MIN_SPEED);
}

TEST_F(EmergencyTest, TheFirstAmbulanceStartsPartWayAtSpeedAndWorksWithOneEmergencyIllness) {
    BuildER(R("p0", "engine.BezierPath") + "," + R("p1", "engine.BezierPath"),
            Path("p0", "[[40, 0, 0], [30, 0, 0], [10, 0, 0], [0, 0, 0]]") + "," + Path("p1", "[[0, 0, 0], [0, 0, -3], [0, 0, -6], [0, 0, -10]]") + "," +
                Node("first", "FirstSpawn", "", "[10, 0, 3]", ""),
            R"(, "_ambulanceFirstSpawnPoint": {"ref": "first", "component": "engine.Transform"})");
    // One emergency illness: the first ambulance brings it.
    er().CallAmbulance(true);
    ASSERT_NE(er().Ambulance(), nullptr);
    // Leaving out the last illness must not empty the choice when the list has a single entry;
    // index 0 is still taken.
    EXPECT_EQ(er().CurrentPatientType(), 0);
    // The spawn point (10, 0, 3) lies beside the path, and the nearest point on it is x = 10. The
    // path starts at x = 40, so 30 units are already behind the ambulance. Its speed starts at 0.9
    // * 12 = 10.8.
    EXPECT_NEAR(er().Ambulance()->DistanceTraveled(), 30.f, 0.2f);
    EXPECT_FLOAT_EQ(er().Ambulance()->Speed(), 0.9f * er().Ambulance()->MAX_SPEED);

    // With three the last never comes first.
    IllnessManager::ER() = {Burn(), Burn(), Burn()};
    // The choice is random, hence the repetition: if all three indexes were equally likely, 60
    // draws would miss the last one with a chance of (2/3)^60, about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) {
        er().CallAmbulance(true);
        EXPECT_LT(er().CurrentPatientType(), 2);
    }
}

TEST_F(EmergencyTest, AnEmergencyBedIsListedOnceAndEachReturnLowersTheSurgeryCountOnce) {
    BuildER("", ERBed(0, 0));
    auto& bed = Get<BedER>("/ERBed1");
    EXPECT_EQ(er().FreeERBedCount(), 1);
    // Asking for a free bed also takes it off the free list; the caller holds it until it is added
    // back.
    EXPECT_EQ(er().GetFreeERBed(), &bed);
    er().AddOccupiedERBed(&bed);
    er().AddOccupiedERBed(&bed);
    EXPECT_EQ(er().OccupiedERBedCount(), 1);
    EXPECT_EQ(er().GetOccupiedERBed(), &bed);
    // The first query removed the bed, and the double add left no second entry, so null comes
    // back.
    EXPECT_EQ(er().GetOccupiedERBed(), nullptr);

    auto& pm = *PatientManager::Instance();
    const int before = pm.TotalPatientSurgeryNum();
    er().AddFreeERBed(&bed, false);
    // Adding a bed that is already free must change neither the list nor the surgery count.
    // Without that guard the count would drop by 2 for one return.
    er().AddFreeERBed(&bed, false);
    EXPECT_EQ(er().FreeERBedCount(), 1);
    EXPECT_EQ(pm.TotalPatientSurgeryNum(), before - 1);
}

TEST_F(EmergencyTest, AWheeledTopComesHomeOnceEvenWithoutAReturnEventOrZone) {
    BuildER("", ERBed(0, 0));
    auto& bed = Get<BedER>("/ERBed1");
    auto& top = Get<AttachBed>("/ERBed1/ERBedPos/AttachTop");
    // Takes the bed off the free list first, so that finding it there later can only come from the
    // top's return.
    ASSERT_EQ(er().GetFreeERBed(), &bed);
    auto& pm = *PatientManager::Instance();
    const int before = pm.TotalPatientSurgeryNum();

    // Pushed away and handed back somewhere else.
    top.transform().SetParent(nullptr, true);
    top.transform().SetPosition({5, 0, 5});
    // No animation event is sent in this test, so the return has to complete by itself, somewhere
    // between 0.5 and 1.5 seconds after this call. Completion puts the top back under ERBedPos and
    // lists the bed as free.
    top.TriggerBedReturn();
    Run(0.5);
    EXPECT_FALSE(er().CheckFreeERBed(&bed)) << "still on its way";
    Run(1.0);
    EXPECT_TRUE(er().CheckFreeERBed(&bed));
    EXPECT_EQ(top.transform().parent(), bed.ERBedPos());
    EXPECT_EQ(pm.TotalPatientSurgeryNum(), before - 1);
    // An animation event arriving late frees nothing more.
    ASSERT_EQ(er().GetFreeERBed(), &bed);
    top.ReturnBed();
    EXPECT_FALSE(er().CheckFreeERBed(&bed));
    EXPECT_EQ(pm.TotalPatientSurgeryNum(), before - 1);
}

TEST_F(EmergencyTest, AnIdleEmergencyBedForgetsItsPatientSoItsZoneLeavesHimAlone) {
    BuildER("", ERBed(0, 0) + "," + Node("pat", "PatientBurn", "", "[0, 0, 10]", R"({"type": "hospital.PatientDerma", "fields": {}})"));
    auto& bed = Get<BedER>("/ERBed1");
    auto& patient = Get<PatientER>("/PatientBurn");
    bed.SetCurrentPatient(&patient);
    EXPECT_EQ(bed.CurrentPatientER(), &patient);
    bed.IsNurseAIHere = true;  // somebody treats: the zone pauses his timers
    Step();
    EXPECT_TRUE(patient.IsDeathTimerPaused);
    bed.SetCurrentPatient(nullptr);
    EXPECT_EQ(bed.CurrentPatientER(), nullptr);
    // Cleared by hand while IsNurseAIHere stays true, so the condition for pausing still holds.
    // The flag can stay false over the next three steps only because the zone no longer reaches
    // the patient through the bed.
    patient.IsDeathTimerPaused = false;
    Step(3);
    EXPECT_FALSE(patient.IsDeathTimerPaused) << "the idle bed's zone no longer acts for the patient who left";
}

TEST_F(EmergencyTest, TheFirstOfferWithoutAnyBedWaitsAndWritesNothing) {
    // There is no ward bed on this floor, so the attach zone has nowhere to send a patient. It
    // shows its sign and leaves the preference key absent, which keeps the first delivery open for
    // a later offer.
    BuildER("", ERBed(0, 0));
    auto& attach = Get<BedAttachZone>("/ERBed1/AttachZone");
    attach.EnableZone();
    Run(1.0);
    EXPECT_FALSE(engine::Prefs::HasKey("1FirstDelivery"));
    EXPECT_EQ(attach.DesignatedBed(), nullptr);
    EXPECT_TRUE(attach.NoMoreBedShown());
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty()) << log().Messages(engine::LogType::Error).front();
}

TEST_F(EmergencyTest, AForcedFirstDeliveryTakesTheBedOnceAndItsOldPatientDoesNotFreeItAgain) {
    BuildER("", ERBed(0, 0) + "," + WardBedWithDelivery(0, 0) + "," +
                    Node("old", "WardPatient", "", "[0, 0, -10]", R"({"type": "hospital.PatientControl", "fields": {}})"),
            R"(, "_forceFreeBed": {"ref": "w0Zone", "component": "hospital.BedZone"})");
    auto& pm = *PatientManager::Instance();
    auto& ward = Get<Bed>("/Bed1");
    auto& old = Get<PatientControl>("/WardPatient");
    // Removes the ward bed from the free list and then links patient and bed in both directions,
    // so the bed is truly occupied when the emergency bed asks for it.
    ASSERT_EQ(pm.GetFreeBed(), &ward);
    old.SetBed(&ward);
    ward.SetCurrentPatient(&old);

    auto& attach = Get<BedAttachZone>("/ERBed1/AttachZone");
    attach.EnableZone();
    Step(2);
    // The forced bed is designated although it was not free, and it must not appear on the free
    // list in between, or another patient could be given it.
    EXPECT_EQ(attach.DesignatedBed(), &ward);
    EXPECT_FALSE(pm.CheckFreeBed(&ward));
    // The default of -1 tells a stored 0 from a missing key. Here 0 marks a first delivery that
    // has begun; ending it writes 1.
    EXPECT_EQ(engine::Prefs::GetInt("1FirstDelivery", -1), 0);
    // The treated patient's get-up ends: the bed stays the emergency patient's.
    old.FinishGetOutOfBed();
    EXPECT_FALSE(pm.CheckFreeBed(&ward));
    EXPECT_EQ(pm.FreeBedCount(), 0);
}

TEST_F(EmergencyTest, TheFirstDeliveryEndsItsOnboardingOnceWhoeverDelivers) {
    BuildER("", "");
    // The call returns true just for the one that ends the onboarding. Later calls return false
    // and must not send the progress events again, since several deliverers may reach this point.
    EXPECT_TRUE(BedDeliverZone::EndFirstDelivery());
    EXPECT_FALSE(BedDeliverZone::EndFirstDelivery());
    EXPECT_EQ(engine::Prefs::GetInt("1FirstDelivery"), 1);
    int stages = 0, funnels = 0;
    // The comparison adds 1 for each recorded analytics call that matches, so other events in the
    // log do not disturb the counts.
    for (auto& c : Calls("GameAnalytics", "AddProgressionEvent")) stages += c.args["progression01"] == "stage_1009";
    for (auto& c : Calls("GameAnalytics", "AddDesignEvent")) funnels += c.args["eventName"] == "Tutorial:er_cure:Start";
    EXPECT_EQ(stages, 1);
    EXPECT_EQ(funnels, 1);
}

TEST_F(EmergencyTest, ANurseStoppedInPlaceIsFreeAgainAndAFailedReservationLeavesTheAmbulanceWaiting) {
    BuildER(R("p0", "engine.BezierPath") + "," + R("p1", "engine.BezierPath"),
            Path("p0", "[[30, 0, 0], [20, 0, 0], [10, 0, 0], [0, 0, 0]]") + "," + Path("p1", "[[0, 0, 0], [0, 0, -3], [0, 0, -6], [0, 0, -10]]") + "," + ERBed(0, 0) + "," +
                Node("nurse", "ERNurse", "", "[3, 0, 3]",
                    R"({"type": "engine.NavMeshAgent", "fields": {}}, {"type": "hospital.NurseERControl", "fields": {"_agent": {"ref": "nurse", "component": "engine.NavMeshAgent"}}})") +
                "," +
                Node("amb", "AmbulanceNurse", "", "[3, 0, -3]",
                    R"({"type": "engine.NavMeshAgent", "fields": {}}, {"type": "hospital.NurseAmbulanceControl", "fields": {"_navMeshAgent": {"ref": "amb", "component": "engine.NavMeshAgent"}}})"));
    auto& nurse = Get<NurseERControl>("/ERNurse");
    auto& bed = Get<BedER>("/ERBed1");
    EXPECT_EQ(er().FreeERNurseCount(), 1);
    // Sent to a bed and stopped in place by FinishTreatment: she is listed free again.
    er().AddOccupiedERBed(&bed);
    bed.SetCurrentPatient(nullptr);
    // The check pairs the free nurse with the occupied bed and takes her off the free list. The
    // bed has no patient, so she is stopped through FinishTreatment alone.
    er().ERNurseCheck();
    EXPECT_EQ(er().FreeERNurseCount(), 0);
    nurse.FinishTreatment();
    EXPECT_EQ(er().FreeERNurseCount(), 1);

    // The ambulance waits; its nurse finds no bed left: the ambulance still waits for the next check.
    ASSERT_EQ(er().GetFreeERBed(), &bed);
    er().CallAmbulance(false);
    for (int i = 0; i < 60 * 20 && !er().AmbulanceWaiting(); ++i) Step();
    ASSERT_TRUE(er().AmbulanceWaiting());
    auto& ambulanceNurse = Get<NurseAmbulanceControl>("/AmbulanceNurse");
    ambulanceNurse.GoToAmbulance();
    // A failed attempt has to leave both sides as they were, the ambulance waiting and the nurse
    // free. If either were lost, the later check could not bring them together once a bed is
    // available.
    EXPECT_TRUE(er().AmbulanceWaiting());
    EXPECT_EQ(er().FreeAmbulanceNurseCount(), 1);
    // A bed frees up: the next check sends her.
    er().AddFreeERBed(&bed, true);
    Step();
    EXPECT_FALSE(er().AmbulanceWaiting());
    EXPECT_EQ(ambulanceNurse.Bed(), &bed);
}

TEST_F(EmergencyTest, TheDeathCountdownKeepsItsTimeWhenPausedAndRaisesDeathOnce) {
    BuildER("", ERBed(0, 0));
    auto& timer = *Get<BedER>("/ERBed1").DeadTimer();
    int deaths = 0;
    // The timer object is built inactive, so it is switched on before the countdown starts.
    timer.object().SetActive(true);
    timer.AddOnDeath(DeathTimer::Handler([&] { ++deaths; }));
    timer.ActivateTimer();
    Run(1.0);
    timer.DeactivateTimer();
    const float kept = timer.Elapsed();
    // Two more seconds would pass the limit of 2 if the pause did not hold.
    Run(2.0);
    EXPECT_FLOAT_EQ(timer.Elapsed(), kept);
    timer.ActivateTimer();
    // Brings the total to 1.0 + 1.2 = 2.2 seconds, beyond the limit. Had the pause reset the time,
    // 1.2 seconds would not be enough and no death would be counted.
    Run(1.2);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(timer.object().activeSelf());
    timer.object().SetActive(true);
    EXPECT_FLOAT_EQ(timer.Elapsed(), 0.f) << "shown again it counts from 0";
}

TEST_F(EmergencyTest, AnUnattendedPatientTurnsCriticalAfterSixtySecondsAndDiesWhenTheCountdownRunsOut) {
    BuildER("", ERBed(0, 0) + "," + ERBed(1, 5) + "," +
                    Node("first", "FirstPatient", "", "[0, 0, 10]", R"({"type": "hospital.PatientDerma", "fields": {}})") + "," +
                    Node("second", "SecondPatient", "", "[5, 0, 10]", R"({"type": "hospital.PatientDerma", "fields": {}})"));
    // Puts a patient to bed without the ambulance or a nurse. The illness is set first, and the
    // first-patient mark comes before FinishRollToBed so that it is known when lying begins.
    // SetBed and FinishRollToBed also make the bed know its patient; the test never sets that
    // itself.
    auto lay = [&](const std::string& path, const std::string& bed, bool first) -> PatientER& {
        auto& p = Get<PatientER>(path);
        p.InitPatient(Burn());
        if (first) p.SetFirstCamPatient();
        p.SetBed(&Get<BedER>(bed));
        p.FinishRollToBed();
        return p;
    };
    PatientER& first = lay("/FirstPatient", "/ERBed1", true);
    PatientER& second = lay("/SecondPatient", "/ERBed2", false);
    EXPECT_EQ(Get<BedER>("/ERBed2").CurrentPatientER(), &second);
    // The two runs bracket the limit: 59.9 seconds is just short of 60, and 60.1 just past it.
    Run(59.9);
    EXPECT_FALSE(second.IsCritical());
    Run(0.2);
    EXPECT_TRUE(second.IsCritical());
    EXPECT_EQ(er().TopCriticalPatient(), &second);
    EXPECT_EQ(engine::Prefs::GetInt("1FirstDying"), 1);
    EXPECT_TRUE(Get<BedER>("/ERBed2").DeadTimer()->object().activeSelf());
    // The countdown (2 s here) runs out: the bed holds a corpse, the patient leaves the critical list.
    Run(2.1);
    EXPECT_TRUE(Get<BedER>("/ERBed2").HasCorpse());
    EXPECT_FALSE(second.IsCritical());
    EXPECT_FALSE(er().HasCriticalPatient());
    EXPECT_EQ(engine::Prefs::GetInt("1FirstDeath"), 1);
    EXPECT_FALSE(Get<BedER>("/ERBed2").DeadTimer()->object().activeSelf());
    // The hospital's first emergency patient never runs its lying timer.
    EXPECT_FALSE(first.IsCritical());
    EXPECT_FLOAT_EQ(first.LyingTimer(), 0.f);
    EXPECT_FALSE(Get<BedER>("/ERBed1").HasCorpse());
}

}  // namespace
}  // namespace hospital::testing

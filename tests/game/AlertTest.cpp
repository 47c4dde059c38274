// The hospital screen's alert side buttons as the emergency room and the pharmacy drive them: the
// critical patient's button and fill, its camera move, and the empty-shelf button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FloorFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "game/data/IllnessManager.h"
#include "game/emergency/BedER.h"
#include "game/emergency/CritPatientWarning.h"
#include "game/emergency/DeathTimer.h"
#include "game/emergency/ERManager.h"
#include "game/emergency/PatientER.h"
#include "game/hud/AlertManager.h"
#include "game/hud/SideButton.h"
#include "game/pharmacy/DrugShelf.h"
#include "game/pharmacy/PharmacyManager.h"
#include "game/unlock/UnlockZoneAnimControl.h"
#include "game/unlock/ZoneManager.h"

namespace hospital::testing {
namespace {

// Builds the JSON for one scene object. An empty `parent` becomes null and makes a root; any other
// value is quoted as an id. `components` is pasted between the brackets as it stands, so the
// caller supplies finished, comma-separated JSON. Nothing is escaped: a quote inside a name would
// break the document.
std::string Node(const std::string& id, const std::string& name, const std::string& parent, const std::string& components,
                 bool active = true, const std::string& pos = "[0, 0, 0]") {
    return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "parent": )" + (parent.empty() ? "null" : "\"" + parent + "\"") +
           R"(, "active": )" + (active ? "true" : "false") + R"(, "transform": {"position": )" + pos + R"(}, "components": [)" +
           components + "]}";
}

// References go by id, not by name or path. Without `component` the reference names the object
// itself; with it, one component on that object, as typed fields such as `_deathTimer` need.
std::string R(const std::string& id, const std::string& component = "") {
    return component.empty() ? R"({"ref": ")" + id + R"("})" : R"({"ref": ")" + id + R"(", "component": ")" + component + R"("})";
}

// An emergency bed with a 2 s death countdown and a burn patient beside it.
std::string ERBedAndPatient(int k) {
    // Ids count from 0 and names from 1: k = 1 gives the id "er1" with "ERBed2" and "Patient2",
    // both at x = 5.
    const std::string id = "er" + std::to_string(k), n = std::to_string(k + 1);
    // The timer object starts inactive, and its MAX_TIMER of 2 is the divisor in the fill checks
    // below. The patient is a root of his own rather than a child of the bed, which is why tests
    // reach him as "/Patient1".
    return Node(id, "ERBed" + n, "",
                R"({"type": "hospital.BedER", "fields": {"_patientStart": )" + R(id + "Top", "engine.Transform") +
                    R"(, "_deathTimer": )" + R(id + "Timer", "hospital.DeathTimer") + "}}",
                true, "[" + std::to_string(5 * k) + ", 0, 10]") +
           "," + Node(id + "Top", "Top", id, "") + "," +
           Node(id + "Timer", "DeathTimer", id, R"({"type": "hospital.DeathTimer", "fields": {"MAX_TIMER": 2}})", false) + "," +
           Node("patient" + n, "Patient" + n, "", R"({"type": "hospital.PatientDerma", "fields": {}})", true,
                "[" + std::to_string(5 * k) + ", 0, 10]");
}

class AlertSideButtonTest : public FloorFixture {
protected:
    // The burn template and its pool entry have to be in place before the floor is built.
    // `_extraPools` begins with a comma because it continues a JSON list. Build is left to each
    // test, since the pharmacy's state differs between them.
    void SetUp() override {
        FloorFixture::SetUp();
        WriteResource("templates/PatientBurn", R"({"template": true, "objects": [{"id": "r", "name": "PatientBurn", "parent": null,
            "active": true, "components": [{"type": "hospital.PatientDerma", "fields": {}}]}]})");
        _extraPools = R"(, {"Object": {"asset": "templates/PatientBurn"}, "Amount": 1})";
    }
    // The illness list is reached through a static call and outlives the fixture, so without the
    // clear a later test in the same process would start with this one's illness.
    void TearDown() override {
        IllnessManager::ER().clear();
        FloorFixture::TearDown();
    }
    // The alert manager with its camera and side buttons (both hidden),
    // the emergency room with two beds, and a pharmacy (`pharmacyOpen`) with one shelf.
    void Build(bool pharmacyOpen) {
        // Both buttons start inactive, so a test that finds one active knows the running code
        // turned it on. The alert camera starts at priority 1, the value that later means "not
        // showing anything". Some references name objects written further down, such as "alertCam"
        // and "medButton".
        BuildFloor(
            Node("pm", "PatientManager", "", R"({"type": "hospital.PatientManager", "fields": {"_isManual": true}})") + "," +
            Node("stats", "StatController", "", R"({"type": "hospital.StatController", "fields": {}})") + "," +
            Node("er", "ERManager", "", R"({"type": "hospital.ERManager", "fields": {"_paths": []}})") + "," +
            ERBedAndPatient(0) + "," + ERBedAndPatient(1) + "," +
            Node("ph", "PharmacyManager", "",
                 std::string(R"({"type": "hospital.PharmacyManager", "fields": {"_unlockedPharmacy": )") +
                     (pharmacyOpen ? "true" : "false") + R"(, "_drugShelves": [)" + R("shelf", "hospital.DrugShelf") + "]}}") +
            "," + Node("shelf", "Shelf1", "", R"({"type": "hospital.DrugShelf", "fields": {"_drugItems": )" + R("items") + "}}") +
            "," + Node("items", "Items", "shelf", "") + "," + Node("item0", "Item", "items", "") + "," +
            Node("alerts", "AlertManager", "",
                 R"({"type": "hospital.AlertManager", "fields": {"_alertCam": )" + R("alertCam", "engine.VirtualCamera") +
                     R"(, "_critPatientButton": )" + R("critButton") + R"(, "_critPatientWarning": )" +
                     R("critButton", "hospital.CritPatientWarning") + R"(, "_medShelfButton": )" + R("medButton") +
                     R"(, "_medShelf": )" + R("shelf", "engine.Transform") + "}}") +
            "," + Node("alertCam", "CM Alert", "", R"({"type": "engine.VirtualCamera", "fields": {"priority": 1}})") + "," +
            Node("hud", "HUD", "", "") + "," +
            Node("critButton", "CritPatientButton", "hud",
                 R"({"type": "hospital.CritPatientWarning", "fields": {"_timerFill": )" + R("critFill", "engine.ui.Image") + "}}",
                 false) +
            "," + Node("critFill", "Fill", "critButton", R"({"type": "engine.ui.Image", "fields": {"fillAmount": 1}})") + "," +
            Node("medButton", "MedShelfButton", "hud", "", false) + "," +
            Node("side", "SideButtons", "hud", R"({"type": "hospital.SideButton"})"));
        // TurnCritical takes entry 0 of this list, so it must be filled before any patient is
        // admitted. The step gives the new floor one frame before a test acts on it.
        IllnessManager::ER() = {std::make_shared<Illness>(IllnessName::Burn, IllnessType::ER, "ERTreatment", "PatientBurn")};
        Step();
    }
    // The patient lies on the bed and his countdown starts.
    PatientER& TurnCritical(const std::string& patient, const std::string& bed) {
        // Build must have run first, or ER()[0] would index an empty list. The patient gets his
        // illness and his bed before the roll is finished by hand, which spares the test the walk
        // to the ward; the critical state comes last.
        auto& p = Get<PatientER>(patient);
        p.InitPatient(IllnessManager::ER()[0]);
        p.SetBed(&Get<BedER>(bed));
        p.FinishRollToBed();
        p.EnableCritical();
        return p;
    }
    // Walks from the HUD root through its transform, which reaches hidden children too; the tests
    // need that to read activeSelf() on a button that is off. The name must exist, because the
    // result is dereferenced unchecked.
    engine::Object& Hud(const char* name) { return world().Find("/HUD")->transform().Find(name)->object(); }
    engine::VirtualCamera& cam() { return Get<engine::VirtualCamera>("/CM Alert"); }
    // Calls the button's handler directly, so no pointer position or screen layout matters here.
    void Click() { Get<SideButton>("/HUD/SideButtons").MoveCamCriticalPatient(); }
};

// Two countdowns of 2 s start about one second apart, so there is a stretch in which both patients
// are critical and a later one in which just the second is. That separates "first come" from "only
// one left".
TEST_F(AlertSideButtonTest, ACriticalPatientRaisesTheButtonWithHisTimeLeftAndAClickShowsHim) {
    Build(false);
    Step(2);
    EXPECT_FALSE(Hud("CritPatientButton").activeSelf());
    EXPECT_EQ(AlertManager::Instance()->CritPatient(), nullptr);

    PatientER& first = TurnCritical("/Patient1", "/ERBed1");
    // This head start decides both the expected order and the half-full fill checked below.
    Run(1.0);
    PatientER& second = TurnCritical("/Patient2", "/ERBed2");
    Step();
    EXPECT_TRUE(Hud("CritPatientButton").activeSelf());
    EXPECT_EQ(AlertManager::Instance()->CritPatient(), &first) << "the first to turn critical is shown";
    // Half of his 2 s countdown is gone; the button's fill shows what is left.
    const float left = 1.f - first.GetDeathTimer()->Elapsed() / 2.f;
    // With about 1 s elapsed, 1 - 1 / 2 = 0.5. The tolerance of 0.05 in fill allows 0.1 s of
    // countdown, enough for the extra frame stepped since.
    EXPECT_NEAR(left, 0.5f, 0.05f);
    Step();
    // The expected value is computed afresh because the timer moved on during the last step;
    // reusing `left` would compare against an older frame. A tolerance of 0.02 is 0.04 s, which
    // covers the order of updates within a frame.
    EXPECT_NEAR(Get<CritPatientWarning>("/HUD/CritPatientButton").TimeLeft, 1.f - first.GetDeathTimer()->Elapsed() / 2.f, 0.02f);
    EXPECT_NEAR(Get<engine::ui::Image>("/HUD/CritPatientButton/Fill").fillAmount(),
                Get<CritPatientWarning>("/HUD/CritPatientButton").TimeLeft, 0.02f);

    Click();
    EXPECT_EQ(cam().priority(), AlertManager::kAlertPriority);
    EXPECT_EQ(cam().follow(), &first.transform());

    // He dies: the second one takes the button over; once both are gone it hides.
    Run(1.1);
    // The first countdown has now run for about 2.1 s and is over, while the second stands near
    // 1.1 s of its 2 s.
    EXPECT_FALSE(first.IsCritical());
    EXPECT_EQ(AlertManager::Instance()->CritPatient(), &second);
    EXPECT_TRUE(Hud("CritPatientButton").activeSelf());
    // The second patient leaves the critical state without dying, so the button must also hide on
    // this way out. The step lets the alert manager notice it.
    second.DisableCritical();
    Step();
    EXPECT_FALSE(Hud("CritPatientButton").activeSelf());
    EXPECT_EQ(AlertManager::Instance()->CritPatient(), nullptr);
}

// Between a death and the next step the alert manager can still hold the old patient. The click
// has to check his state at that moment instead of relying on the last frame's choice.
TEST_F(AlertSideButtonTest, AClickOnAPatientWhoDiedThatFrameMovesNothing) {
    Build(false);
    PatientER& patient = TurnCritical("/Patient1", "/ERBed1");
    Step();
    ASSERT_EQ(AlertManager::Instance()->CritPatient(), &patient);
    // He dies earlier in the frame than the click, before the alerts see it; he still lies there.
    patient.PatientDie();
    // Rules out an easy pass: the click must be refused because he is no longer critical, not
    // because his object is hidden.
    ASSERT_TRUE(patient.object().activeInHierarchy());
    Click();
    // Priority 1 is what the scene gave the camera, so it was never raised.
    EXPECT_EQ(cam().priority(), 1);
    EXPECT_EQ(AlertManager::Instance()->AlertTarget(), nullptr);
}

// Follows the button through on, off and on again, with the shelf's stock as the only thing that
// changes.
TEST_F(AlertSideButtonTest, AnEmptyShelfRaisesTheMedicineButtonUntilItIsRestocked) {
    Build(true);
    Step();
    EXPECT_TRUE(Hud("MedShelfButton").activeSelf()) << "the one shelf starts empty";
    auto& shelf = Get<DrugShelf>("/Shelf1");
    // A single drug is enough to end the empty state, and the button follows one step later.
    shelf.AddDrug();
    Step();
    EXPECT_FALSE(Hud("MedShelfButton").activeSelf());
    while (!shelf.NeedRestock()) PharmacyManager::Instance()->SellDrug();
    // Selling went on until the shelf itself reported that it needs restocking, so the test
    // depends on no fixed number of drugs. The button changes on the step, not during the sale.
    Step();
    EXPECT_TRUE(Hud("MedShelfButton").activeSelf());

    Get<SideButton>("/HUD/SideButtons").MoveCamMedShelves();
    EXPECT_EQ(cam().priority(), AlertManager::kAlertPriority);
    EXPECT_EQ(cam().follow(), &shelf.transform());
}

// While locked, the button is neither hidden nor shown by the shelf's state. Both mismatches are
// tried, since either one alone would also pass if the code simply forced one value.
TEST_F(AlertSideButtonTest, WhileThePharmacyIsLockedTheMedicineButtonKeepsItsState) {
    Build(false);
    Step(3);
    EXPECT_FALSE(Hud("MedShelfButton").activeSelf()) << "hidden though the shelf is empty";
    Get<DrugShelf>("/Shelf1").AddDrug();
    // Set by hand to the opposite of what a shelf with a drug calls for; three steps must leave it
    // so.
    Hud("MedShelfButton").SetActive(true);
    Step(3);
    EXPECT_TRUE(Hud("MedShelfButton").activeSelf()) << "shown though the shelf has drugs";
    // Unlocking lets the shelf decide again: it holds one drug, so the next step hides the button
    // that was forced on.
    PharmacyManager::Instance()->UnlockPharmacy();
    Step();
    EXPECT_FALSE(Hud("MedShelfButton").activeSelf());
}

// The navigation button: a pad revealed while the hospital runs turns its red dot on, and a press
// starts the zone manager's tour over the pads on sale.
TEST_F(FloorFixture, ARevealedPadLightsTheNavigationDotAndTheButtonStartsTheTour) {
    // The pad's visible part is the inactive child "Pad", and `_delay` is 0.2 s. The red dot
    // starts inactive as well, so both changes can be seen happening.
    BuildFloor(Node("alerts", "AlertManager", "", R"({"type": "hospital.AlertManager", "fields": {"_naviRedDot": )" + R("dot") + "}}") +
               "," + Node("zones", "ZoneManager", "", R"({"type": "hospital.ZoneManager", "fields": {}})") + "," +
               Node("cm", "CameraManager", "",
                    R"({"type": "hospital.CameraManager", "fields": {"_cam": )" + R("cam", "engine.Camera") + R"(, "_mainCam": )" +
                        R("main", "engine.VirtualCamera") + R"(, "_openGameCams": [)" + R("tour0", "engine.VirtualCamera") + "]}}") +
               "," + Node("main", "CM Main", "", R"({"type": "engine.VirtualCamera", "fields": {"priority": 10}})") + "," +
               Node("tour0", "CM Tour0", "", R"({"type": "engine.VirtualCamera", "fields": {"priority": 1}})") + "," +
               Node("navi", "NaviButton", "", R"({"type": "hospital.SideButton"})") + "," + Node("dot", "RedDot", "navi", "", false) +
               "," + Node("pad", "PadUnlock", "", R"({"type": "hospital.UnlockZoneAnimControl", "fields": {"_unlockZone": )" + R("padZone") +
                   R"(, "_delay": 0.2}})") +
               "," + Node("padZone", "Pad", "pad", "", false));
    Step();
    auto& dot = world().Find("/NaviButton")->transform().Find("RedDot")->object();
    world().Find("/PadUnlock")->GetComponent<UnlockZoneAnimControl>()->Appear();
    // 0.1 s lies inside the 0.2 s delay and the dot must still be off; a further 0.2 s brings the
    // total to 0.3 s, past it.
    Run(0.1);
    EXPECT_FALSE(dot.activeSelf());
    Run(0.2);
    EXPECT_TRUE(world().Find("/PadUnlock")->transform().Find("Pad")->object().activeSelf());
    EXPECT_TRUE(dot.activeSelf());

    EXPECT_FALSE(ZoneManager::Instance()->IsNaviActive());
    // The tour state is read before and after the press, so the change can come from nothing but
    // this call.
    world().Find("/NaviButton")->GetComponent<SideButton>()->MoveCamNavi();
    EXPECT_TRUE(ZoneManager::Instance()->IsNaviActive());
}

}  // namespace
}  // namespace hospital::testing

// The pharmacy's unlock components: the upgrade level and its pads, opening the pharmacy and its
// storage room, and the counter's attendant.
#include <gtest/gtest.h>

#include <string>

#include "FloorFixture.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/Prefs.h"
#include "game/camera/CameraManager.h"
#include "game/hud/ArrowManager.h"
#include "game/pharmacy/PharmacyManager.h"
#include "game/pharmacy/PharmacyZone.h"
#include "game/unlock/PharmacyUnlock.h"
#include "game/unlock/PharmacyUpgradeCheck.h"
#include "game/unlock/UnlockCheck.h"

namespace hospital::testing {
namespace {

using engine::Prefs;

// Here the id doubles as the object's name, so one word serves both references and lookups by
// name. The components argument is raw JSON for the inside of the array, and an empty parent makes
// a root.
std::string Node(const std::string& id, const std::string& parent, const std::string& components, bool active = true) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "parent": )" + (parent.empty() ? "null" : "\"" + parent + "\"") +
           R"(, "active": )" + (active ? "true" : "false") + R"(, "components": [)" + components + "]}";
}

// Refers to the object itself, or to one of its components when a type is given.
std::string R(const std::string& id, const std::string& component = "") {
    return component.empty() ? R"({"ref": ")" + id + R"("})" : R"({"ref": ")" + id + R"(", "component": ")" + component + R"("})";
}

// Scene and helpers for the unlock tests. The object under test is mostly built inactive and
// switched on by the test, so the effects of its waking can be told apart from those of loading.
// Preferences must be set before Build.
class PharmacyUnlockTest : public FloorFixture {
protected:
    // The pharmacy manager first, so it is the instance every component below finds.
    void Build(const std::string& extra) {
        // The text in extra must not be empty, or the comma would leave the object list malformed.
        BuildFloor(Node("PharmacyManager", "", R"({"type": "hospital.PharmacyManager", "fields": {}})") + "," + extra);
        Step();
    }
    // Finds inactive objects too, which the tests need in order to switch them on. It returns null
    // for an unknown name and the callers dereference the result directly, so the name must be in
    // the built scene.
    engine::Object* Any(const std::string& name) {
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    // Reads the object's own flag; an inactive parent does not change the answer.
    bool Shown(const std::string& name) { return Any(name)->activeSelf(); }
    PharmacyManager& ph() { return *PharmacyManager::Instance(); }

    // The upgrade object under "Pharmacy" with three pads: the first and last shown as placed.
    std::string Upgrade(bool active = true) {
        // Pad 1 starts hidden and the other two shown, so the tests can tell a pad that was
        // switched from one left as placed. The effect does not play on awake, so only the upgrade
        // shot can start it.
        return Node("Pharmacy", "", "") + "," +
               Node("Upgrade", "Pharmacy",
                    R"({"type": "hospital.PharmacyUpgradeCheck", "fields": {"_upgradeZones": [)" + R("Zone0") + "," + R("Zone1") + "," +
                        R("Zone2") + R"(], "_upgradeCam": )" + R("UpgradeCam") + R"(, "_upgradeVFX": )" +
                        R("Vfx", "engine.ParticleSystem") + "}}",
                    active) +
               "," + Node("Zone0", "", "") + "," + Node("Zone1", "", "", false) + "," + Node("Zone2", "", "") + "," +
               Node("UpgradeCam", "", "", false) + "," + Node("Vfx", "", R"({"type": "engine.ParticleSystem", "fields": {"playOnAwake": false}})");
    }
    // The pharmacy's own unlock record (bought or not), its two rooms, and `opener` on an object
    // that is revealed later.
    std::string Opener(const std::string& type, bool bought, const std::string& extraFields = "") {
        // Only ever sets the key, so a test that loops over cases has to clear the preferences
        // before calling this. The argument is evaluated before Build runs, which puts the key in
        // place before the scene loads.
        if (bought) Prefs::SetInt("1PharmacyUnlock", 1);
        // The opener starts inactive, so its unlocking runs when the test activates it. The text
        // in extraFields goes inside the fields object and has to begin with a comma.
        return Node("PharmacyUnlock", "", R"({"type": "hospital.UnlockCheck", "fields": {}})", bought) + "," +
               Node("PharmacyRoom", "", "", false) + "," + Node("DrugRoom", "", "", false) + "," +
               Node("Opener", "",
                    R"({"type": ")" + type + R"(", "fields": {"_pharmacyUnlockCheck": )" + R("PharmacyUnlock", "hospital.UnlockCheck") +
                        R"(, "_pharmacyRoom": )" + R("PharmacyRoom") + R"(, "_drugRoom": )" + R("DrugRoom") + extraFields + "}}",
                    false);
    }
};

TEST_F(PharmacyUnlockTest, TheStoredLevelShowsThePadOfTheNextLevel) {
    struct Case {
        int stored;  // -2: no key
        bool zone0, zone1, zone2;
    };
    // Levels count from 0 and name the pad to show: stored 1 hides pad 0 and shows pad 1. A level
    // equal to the number of pads, 3, changes nothing, and neither does a negative one.
    const Case cases[] = {
        {-2, true, false, true},  // a new pharmacy sells level 1
        {1, false, true, true},   // level 1 bought: pad 1 shows, pad 2 as placed
        {2, false, false, true},
        {3, true, false, true},   // everything bought: all as placed
        {7, false, false, true},  // above the pads: the last one
        {-1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Clears the level left by the previous case; otherwise the case without a key would find
        // one.
        Prefs::DeleteAll();
        if (c.stored != -2) Prefs::SetInt("1PharmacyUpgradeCheck", c.stored);
        Build(Upgrade());
        EXPECT_EQ(Shown("Zone0"), c.zone0);
        EXPECT_EQ(Shown("Zone1"), c.zone1);
        EXPECT_EQ(Shown("Zone2"), c.zone2);
        // The default -9 is no case's value, so a key that was never written fails here. A missing
        // key must be stored as 0, while 7 and -1 are kept as they are and not clamped to the
        // pads.
        EXPECT_EQ(Prefs::GetInt("1PharmacyUpgradeCheck", -9), c.stored == -2 ? 0 : c.stored);
        EXPECT_EQ(Any("Upgrade")->GetComponent<PharmacyUpgradeCheck>()->Level(), c.stored == -2 ? 0 : c.stored);
        // The scene is torn down between cases so the next Build brings a new manager and new
        // pads, and lookups by name cannot meet old ones.
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
    }
}

TEST_F(PharmacyUnlockTest, TheLevelRaisesStockAndSaleSpeedFromTheMomentTheUpgradeWakes) {
    Prefs::SetInt("1PharmacyUpgradeCheck", 2);
    Build(Upgrade(false));
    // Level 2 is already stored, but nothing reaches the manager while the upgrade object is
    // inactive.
    EXPECT_EQ(ph().DrugUpgrade(), 0);
    EXPECT_FLOAT_EQ(ph().SellDrugUpgrade(), 0.f);
    Any("Upgrade")->SetActive(true);
    EXPECT_EQ(ph().DrugUpgrade(), 2);
    EXPECT_FLOAT_EQ(ph().SellDrugUpgrade(), 0.5f);
    // A new level must reach both the manager and the preferences within the call, as no frame
    // runs before the checks.
    Any("Upgrade")->GetComponent<PharmacyUpgradeCheck>()->SetLevel(3);
    EXPECT_EQ(ph().DrugUpgrade(), 3);
    EXPECT_EQ(Prefs::GetInt("1PharmacyUpgradeCheck", 0), 3);
}

TEST_F(PharmacyUnlockTest, TheUpgradeShotHoldsTheDoctorWhileItsCameraShowsTheEffect) {
    Build(Upgrade());
    auto& vfx = *Any("Vfx")->GetComponent<engine::ParticleSystem>();
    Any("Upgrade")->GetComponent<PharmacyUpgradeCheck>()->UpgradeCamera();
    EXPECT_TRUE(Shown("UpgradeCam"));
    EXPECT_FALSE(pm().CanControl());
    // The effect must start between 0.2 and 0.3 s after the call, not together with the camera.
    Run(0.2);
    EXPECT_FALSE(vfx.isPlaying());
    Run(0.1);
    EXPECT_TRUE(vfx.isPlaying());
    // 0.2 + 0.1 + 1.4 puts this at 1.7 s with the camera still on; the next step reaches 1.8 s, by
    // which time the camera is off and control is back.
    Run(1.4);
    EXPECT_TRUE(Shown("UpgradeCam"));
    Run(0.1);
    EXPECT_FALSE(Shown("UpgradeCam"));
    EXPECT_TRUE(pm().CanControl());
}

TEST_F(PharmacyUnlockTest, AChairUnlockOpensThePharmacyThenItsStorageAndGivesControlBack) {
    Build(Opener("hospital.ChairUnlock", false));
    EXPECT_FALSE(ph().UnlockedPharmacy());
    Any("Opener")->SetActive(true);  // revealed by its pad, with no camera shot on it
    // The pharmacy and its main room open during the activation itself; only the storage room
    // waits.
    EXPECT_TRUE(ph().UnlockedPharmacy());
    EXPECT_TRUE(Shown("PharmacyRoom"));
    EXPECT_FALSE(Shown("DrugRoom"));
    EXPECT_FALSE(pm().CanControl());
    // The storage room opens between 1.5 and 1.6 s, and control must be back by the same moment.
    Run(1.5);
    EXPECT_FALSE(Shown("DrugRoom"));
    Run(0.1);
    EXPECT_TRUE(Shown("DrugRoom"));
    EXPECT_TRUE(pm().CanControl());
}

TEST_F(PharmacyUnlockTest, AChairUnlockRevealedDuringACameraShotLeavesControlToTheShot) {
    // One camera definition serves both the main and the free camera, as the two differ only in
    // their role in the manager.
    const std::string vcam = R"({"type": "engine.VirtualCamera", "fields": {"priority": 1}})";
    Build(Node("main", "", vcam) + "," + Node("free0", "", vcam) + "," +
          Node("cm", "", R"({"type": "hospital.CameraManager", "fields": {"_cam": {"ref": "cam", "component": "engine.Camera"},
                 "_mainCam": {"ref": "main", "component": "engine.VirtualCamera"},
                 "_freeCams": [{"ref": "free0", "component": "engine.VirtualCamera"}]}})") +
          "," + Opener("hospital.ChairUnlock", false));
    // The shot that reveals the opener: it shows it on arrival and stays 3 s.
    CameraManager::Instance()->AddFreeCamQueue(DirectCamera(&Any("Opener")->transform(), 10.f, 0.f, 3.f,
                                                            [this] { Any("Opener")->SetActive(true); }, {}, 0.f, {}));
    // Long enough for the shot to arrive and activate the opener. The check after it is an ASSERT
    // because the timings below mean nothing if the opener never woke.
    Run(0.1);
    ASSERT_TRUE(Shown("Opener"));
    // At about 1.7 s the opener has finished its own delay and opened the storage room, but the 3
    // s shot is still running, so it must not hand control back.
    Run(1.6);
    EXPECT_TRUE(Shown("DrugRoom"));
    EXPECT_FALSE(pm().CanControl()) << "the shot still runs";
    // Brings the total to 4.2 s, well past the end of the shot.
    Run(2.5);
    EXPECT_TRUE(pm().CanControl());
}

TEST_F(PharmacyUnlockTest, ARestoredPharmacyOpensBothRoomsAtOnce) {
    for (const char* type : {"hospital.ChairUnlock", "hospital.PharmacyUnlock"}) {
        SCOPED_TRACE(type);
        // Has to come before Opener, which writes the bought key for this case.
        Prefs::DeleteAll();
        Build(Opener(type, true));
        Any("Opener")->SetActive(true);
        // One frame is enough here, where a fresh chair unlock takes about 1.6 s: a restored
        // pharmacy has no delay and never holds control.
        Step();
        EXPECT_TRUE(ph().UnlockedPharmacy());
        EXPECT_TRUE(Shown("PharmacyRoom"));
        EXPECT_TRUE(Shown("DrugRoom"));
        EXPECT_TRUE(pm().CanControl());
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
    }
}

TEST_F(PharmacyUnlockTest, APharmacyUnlockDuringPlayLeavesTheRoomsToItsPadAndASecondOpenerDoesNothing) {
    // The type varies only for the second opener; the first is a PharmacyUnlock in both rounds.
    for (const char* type : {"hospital.ChairUnlock", "hospital.PharmacyUnlock"}) {
        SCOPED_TRACE(type);
        Prefs::DeleteAll();
        // The second opener has "Other" as both of its rooms, so anything it opened would show
        // there and not be confused with the first one's work.
        Build(Opener("hospital.PharmacyUnlock", false) + "," +
              Node("Second", "", R"({"type": ")" + std::string(type) + R"(", "fields": {"_pharmacyRoom": {"ref": "Other"}, "_drugRoom": {"ref": "Other"},
                  "_pharmacyUnlockCheck": {"ref": "PharmacyUnlock", "component": "hospital.UnlockCheck"}}})", false) +
              "," + Node("Other", "", "", false));
        Any("Opener")->SetActive(true);
        EXPECT_TRUE(ph().UnlockedPharmacy());
        // The pharmacy counts as unlocked while its room stays hidden, unlike with a chair unlock,
        // which shows the room at once.
        EXPECT_FALSE(Shown("PharmacyRoom"));
        // Marks the pharmacy as bought before the second opener wakes, so that one finds the work
        // already done.
        Any("PharmacyUnlock")->GetComponent<UnlockCheck>()->FullUnlock();
        Any("Second")->SetActive(true);
        // Two seconds outlast the chair unlock's delay of about 1.6 s, so a late room opening
        // would be caught as well.
        Run(2);
        EXPECT_FALSE(Shown("Other"));
        EXPECT_TRUE(pm().CanControl());
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
    }
}

TEST_F(PharmacyUnlockTest, TheStorageOnboardingPointsAtThePickUpZone) {
    // The arrow template must be written, and its pool entry set, before Build creates the scene
    // that uses them.
    WriteResource("templates/Arrow", R"({"template": true, "objects": [{"id": "r", "name": "Arrow", "parent": null,
        "active": true, "components": [{"type": "hospital.ArrowObject", "fields": {}}]}]})");
    _extraPools = R"(, {"Object": {"asset": "templates/Arrow"}, "Amount": 2})";
    Build(Node("am", "", R"({"type": "hospital.ArrowManager", "fields": {}})") + "," +
          Node("DrugZone", "", R"({"type": "hospital.DrugZone", "fields": {}})") + "," +
          Opener("hospital.PharmacyUnlock", false, R"(, "_drugZone": )" + R("DrugZone", "engine.Transform")));
    Any("Opener")->SetActive(true);
    auto& arrows = *ArrowManager::Instance();
    // Counted after the opener woke, so the difference below is the one arrow added by the
    // onboarding call.
    const int before = arrows.OptionalCount();
    Any("Opener")->GetComponent<PharmacyUnlock>()->DrugRoomOnboarding();
    EXPECT_EQ(arrows.OptionalCount(), before + 1);
}

TEST_F(PharmacyUnlockTest, TheAttendantSellsAtTheCounterWithoutTheDoctor) {
    Build(Node("Counter", "", R"({"type": "hospital.PharmacyZone", "fields": {}})") + "," +
          Node("Attendant", "", R"({"type": "hospital.PharmacyAIUnlock", "fields": {"_pharmacyZone": )" +
                                    R("Counter", "hospital.PharmacyZone") + "}}", false));
    auto& zone = *Any("Counter")->GetComponent<PharmacyZone>();
    EXPECT_FALSE(zone.PharmacyAIUnlocked());
    // Activating the attendant is all it takes: the zone must report it at once, with no frame
    // run.
    Any("Attendant")->SetActive(true);
    EXPECT_TRUE(zone.PharmacyAIUnlocked());
}

}  // namespace
}  // namespace hospital::testing

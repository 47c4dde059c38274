/*
 * Checks what a hospital remembers of its unlocks between visits, and how camera shots reveal new
 * things. Reveals, purchases, requirement counts and progression go into prefs, and Restart
 * rebuilds the scene with those prefs kept to see what comes back. A thing's own key is absent
 * while it is hidden, 0 once it is revealed and 1 once it is bought. Each test that restarts adds
 * progression first. The second fixture adds a camera rig, so its reveals wait for queued shots
 * instead of happening at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "FloorFixture.h"
#include "engine/io/Prefs.h"
#include "game/unlock/ProgressionManager.h"
#include "game/unlock/UnlockCameraDirect.h"
#include "game/unlock/UnlockCheck.h"
#include "game/unlock/UnlockZone.h"
#include "game/unlock/ZoneManager.h"

namespace {

using engine::Prefs;
using hospital::ProgressionManager;
using hospital::UnlockCheck;
using hospital::ZoneManager;

// Three things to buy: Bed2 (sold by its pad), Desk (a sub-chain entry waiting for main progress
// 3) and Office (revealed after two requirement steps). Main and sub progress are shared ints.
class ProgressionTest : public hospital::testing::FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        WriteResource("progress/Main", R"({"type": "engine.data.IntVariable", "fields": {"value": 0}})");
        WriteResource("progress/Sub", R"({"type": "engine.data.IntVariable", "fields": {"value": 0}})");
    }
    // Makes a hidden object whose check and camera shot refer to each other's object, with the
    // shot following that object. The extra text lands inside the check's fields, so it has to
    // begin with a comma.
    static std::string Thing(const std::string& id, const std::string& extra) {
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "parent": null, "active": false, "components": [
            {"type": "hospital.UnlockCheck", "fields": {"_unlockCameraDirect": {"ref": ")" + id + R"(", "component": "hospital.UnlockCameraDirect"})" + extra + R"(}},
            {"type": "hospital.UnlockCameraDirect", "fields": {"_follow": {"ref": ")" + id + R"(", "component": "engine.Transform"}}}]})";
    }
    // padFields goes into the fields of Bed2's pad and more adds whole objects to the scene; both
    // have to begin with a comma when they are not empty.
    void Build(const std::string& padFields = "", const std::string& more = "") {
        // Desk is listed twice: among all checks, so it can be restored, and under _subUnlocks,
        // which ties it to the main progress index.
        BuildFloor(R"({"id": "progress", "name": "Progress", "parent": null, "active": true, "components": [
                {"type": "hospital.ZoneManager", "fields": {}},
                {"type": "hospital.ProgressionManager", "fields": {
                  "_unlockChecks": [{"ref": "Bed2", "component": "hospital.UnlockCheck"}, {"ref": "Desk", "component": "hospital.UnlockCheck"},
                                    {"ref": "Office", "component": "hospital.UnlockCheck"}],
                  "_mainProgress": {"asset": "progress/Main"}, "_subProgress": {"asset": "progress/Sub"},
                  "_subUnlocks": [{"ref": "Desk", "component": "hospital.UnlockCheck"}]}}]},)" +
                   Thing("Bed2", R"(, "_unlockZone": {"ref": "Bed2Pad", "component": "hospital.UnlockZone"})") + "," +
                   Thing("Desk", R"(, "_mainUnlockIndexRequired": 3)") + "," + Thing("Office", R"(, "_requirement": 2)") + "," +
                   ZoneObjects("Bed2Pad", "Bed2Pad", "hospital.UnlockZone", 4, 0, R"(, "_cost": 100)" + padFields) + more);
        Step(2);
    }
    void Restart(const std::string& padFields = "", const std::string& more = "") {
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
        // Shared progress ints live in loaded resources and would otherwise carry their values
        // over. Unloading makes the next build read them from file again, as a new process would,
        // while the prefs stay.
        engine::Resources::UnloadAll();
        Build(padFields, more);
    }
    // Inactive objects too.
    engine::Object* Any(const std::string& name) {
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    // The name must belong to an object in the scene that has an UnlockCheck, since the result is
    // dereferenced at once.
    UnlockCheck& CheckOf(const char* name) { return *Any(name)->GetComponent<UnlockCheck>(); }
    bool Shown(const char* name) { return Any(name)->activeSelf(); }
    ProgressionManager& Progression() { return *ProgressionManager::Instance(); }
};

TEST_F(ProgressionTest, NewHospitalRestoresNothingAndARevealedThingComesBackOnTheNextVisit) {
    Build();
    EXPECT_FALSE(Shown("Bed2"));
    EXPECT_EQ(Progression().CurrentProgression(), -1);
    Progression().AddProgression(1);
    Any("Bed2")->SetActive(true);  // revealed
    // Switching the object on is what saves the reveal. The -1 default tells a stored 0, revealed
    // but not bought, from a missing key.
    EXPECT_EQ(Prefs::GetInt("1Bed2", -1), 0);
    Restart();
    EXPECT_TRUE(Shown("Bed2"));
    EXPECT_FALSE(Shown("Office"));  // never revealed
    EXPECT_FALSE(CheckOf("Bed2").IsFullUnlocked());
    // Bed2 is back but still unpaid, so its pad has to stay on sale.
    EXPECT_TRUE(Any("Bed2Pad")->activeSelf());
}

TEST_F(ProgressionTest, BoughtThingRestoredTakesItsPadOffSale) {
    Build();
    Progression().AddProgression(1);
    Any("Bed2")->SetActive(true);
    // Buying raises the stored value from 0 to 1, and that value alone has to tell the next visit
    // that the thing is paid for.
    CheckOf("Bed2").FullUnlock();
    EXPECT_EQ(Prefs::GetInt("1Bed2", -1), 1);
    Restart();
    EXPECT_TRUE(CheckOf("Bed2").IsFullUnlocked());
    EXPECT_FALSE(Any("Bed2Pad")->activeSelf());
    // Hiding the pad is not enough: it must also be gone from the zone manager's list, or other
    // code could still find it there.
    for (auto& z : ZoneManager::Instance()->UnlockZones()) EXPECT_NE(z->object().name(), "Bed2Pad");
}

TEST_F(ProgressionTest, ABoughtThingRestoredRevealsWhatItsPadsShotsWouldAndNoMore) {
    // Bed2's pad reveals Office, the sub-chain Desk and an upgrade that is switched off.
    WriteResource("progress/Off", R"({"type": "engine.data.BoolVariable", "fields": {"value": false}})");
    const std::string pad = R"(, "_nextUnlocks": [{"ref": "Office", "component": "hospital.UnlockCameraDirect"},
        {"ref": "Desk", "component": "hospital.UnlockCameraDirect"}, {"ref": "Upgrade", "component": "hospital.UnlockCameraDirect"}])";
    // Upgrade is not among the progression manager's checks, so the pad's _nextUnlocks is the one
    // path that could reveal it.
    const std::string upgrade = R"(, {"id": "Upgrade", "name": "Upgrade", "parent": null, "active": false, "components": [
        {"type": "hospital.UnlockCheck", "fields": {}},
        {"type": "hospital.UnlockCameraDirect", "fields": {"_upgradeEnabled": {"asset": "progress/Off"}}}]})";
    Build(pad, upgrade);
    Progression().AddProgression(1);
    Any("Bed2")->SetActive(true);
    CheckOf("Bed2").FullUnlock();
    // The scene is rebuilt from nothing, so the pad fields and the extra object have to be passed
    // again.
    Restart(pad, upgrade);  // as if killed before the pad's shots
    // Office shows with none of its two requirement steps done, because being next after a bought
    // thing is enough.
    EXPECT_TRUE(Shown("Office"));
    // Main progress is still 0 and Desk needs 3.
    EXPECT_FALSE(Shown("Desk")) << "a sub-chain entry waits for its chain";
    EXPECT_FALSE(Shown("Upgrade")) << "its upgrade is switched off";
    // A skipped upgrade must leave no key behind, or a later visit would take it for revealed.
    EXPECT_FALSE(Prefs::HasKey("1Upgrade"));
}

TEST_F(ProgressionTest, RequirementCountsSurviveARestart) {
    Build();
    Progression().AddProgression(1);
    // RequirementUpdate counts a step and saves it; RequirementCheck compares the count with the
    // requirement and reveals. Here the first step is made before the restart and the second after
    // it.
    CheckOf("Office").RequirementUpdate();
    Restart();
    EXPECT_EQ(CheckOf("Office").ReqCount(), 1);
    CheckOf("Office").RequirementCheck();
    Step(2);
    // One step of two is not enough, and the check itself adds none: the next update brings the
    // count to 2, not 3.
    EXPECT_FALSE(Shown("Office"));
    CheckOf("Office").RequirementUpdate();
    EXPECT_EQ(Prefs::GetInt("1OfficeReq"), 2);
    CheckOf("Office").RequirementCheck();
    Step(2);
    EXPECT_TRUE(Shown("Office"));  // no camera rig: shown at once
}

TEST_F(ProgressionTest, SubEntryWaitsForItsMainIndex) {
    Build();
    Progression().UpdateProgressMain();
    Progression().UpdateProgressMain();
    EXPECT_EQ(Progression().MainProgress(), 2);
    EXPECT_FALSE(Shown("Desk"));
    // The third update takes main progress from 2 to the required 3, and Desk appears within that
    // call, without a frame in between.
    Progression().UpdateProgressMain();
    EXPECT_TRUE(Shown("Desk"));
}

TEST_F(ProgressionTest, NursesAndProgressionAreCountedPerHospital) {
    Build();
    Progression().AddProgression(1);
    Progression().NurseUnlock();
    Progression().NurseUnlock();
    // Progression starts at -1, so adding 1 stores 0.
    EXPECT_EQ(Prefs::GetInt("1Progression"), 0);
    EXPECT_EQ(Prefs::GetInt("1NursesUnlocked"), 2);
    Restart();
    // Both numbers are read back from prefs, since Restart destroyed the manager that counted
    // them.
    EXPECT_EQ(Progression().NursesUnlocked, 2);
    EXPECT_EQ(Progression().CurrentProgression(), 0);
}


// Reveal shots through the camera rig: each shows its object when the camera arrives, shots
// without any scene actions included, and control comes back once the queue is empty.
class RevealShotTest : public hospital::testing::FloorFixture {
protected:
    void Build(const std::string& padFields = "", const std::string& more = "") {
        const std::string vcam = R"([{"type": "engine.VirtualCamera", "fields": {"priority": 1}}])";
        // Each thing carries a shot and no UnlockCheck, so a reveal here can come from the camera
        // alone. A shot waits 0.5 seconds and then lasts 1.
        const auto thing = [](const char* id) {
            return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": null, "active": false, "components": [
                {"type": "hospital.UnlockCameraDirect", "fields": {"_follow": {"ref": ")" + id + R"(", "component": "engine.Transform"},
                  "_delay": 0.5, "_duration": 1}}]})";
        };
        BuildFloor(R"({"id": "main", "name": "Main", "parent": null, "active": true, "components": )" + vcam + R"(},
            {"id": "free0", "name": "Free0", "parent": null, "active": true, "components": )" + vcam + R"(},
            {"id": "cm", "name": "CameraManager", "parent": null, "active": true, "components": [
              {"type": "hospital.CameraManager", "fields": {"_cam": {"ref": "cam", "component": "engine.Camera"},
                "_mainCam": {"ref": "main", "component": "engine.VirtualCamera"},
                "_openGameCams": [{"ref": "main", "component": "engine.VirtualCamera"}],
                "_freeCams": [{"ref": "free0", "component": "engine.VirtualCamera"}]}}]},)" +
                   thing("First") + "," + thing("Second"));
        Step(2);
    }
    engine::Object* Any(const std::string& name) {
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
};

TEST_F(RevealShotTest, ShotsWithoutActionsShowTheirObjectsAndGiveControlBack) {
    Build();
    // Both shots are requested in the same frame, so the second has to queue behind the first.
    // Control is gone before any frame runs.
    Any("First")->GetComponent<hospital::UnlockCameraDirect>()->DirectCam(false);
    Any("Second")->GetComponent<hospital::UnlockCameraDirect>()->DirectCam(false);
    EXPECT_FALSE(pm().CanControl());
    // 0.6 seconds is just past the first shot's 0.5 delay, so First is visible while Second still
    // waits its turn.
    Run(0.6);
    EXPECT_TRUE(Any("First")->activeSelf());
    EXPECT_FALSE(Any("Second")->activeSelf());
    // Now at 2.2 seconds: the first shot takes 0.5 + 1 = 1.5, and the second's delay ends at 2.0.
    Run(1.6);
    EXPECT_TRUE(Any("Second")->activeSelf());
    // At 3.4 seconds both shots, 3.0 together, are over and the queue is empty, so control has to
    // be back.
    Run(1.2);
    EXPECT_TRUE(pm().CanControl());
}

}  // namespace

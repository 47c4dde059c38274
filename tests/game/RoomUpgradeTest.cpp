/*
 * Drives a hospital room's upgrade from stored keys to visible result: a scene is built from JSON,
 * the room is upgraded or restored, and the checks read the bed's income, the decor, the camera
 * hold and the prefs. SetUp writes the resources, Build makes the scene and then listens for star
 * events, and small lookups fetch objects by name on each use. Prefs outlive a scene, so a second
 * Build in one test acts as a restart. Between two builds the old objects, the loaded resources
 * and the event listeners are cleared, in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloorFixture.h"
#include "corelib/core/KEvent.h"
#include "engine/io/Prefs.h"
#include "game/upgrade/RoomUpgradeCheck.h"
#include "game/upgrade/RoomUpgradeCheckER.h"
#include "game/upgrade/RoomUpgradeView.h"
#include "game/zones/Bed.h"
#include "sdk/services/ads/AdsHelper.h"

namespace {

using engine::Prefs;
using hospital::RoomUpgradeCheck;
using hospital::RoomUpgradeView;

// Room "Ward" (keys "1Ward...") with one bed and a decor per level; level 1 offers a plain option
// (x1.5) and a premium one (x2). A camera rig holds the tilted view while the picker is open.
class RoomUpgradeTest : public hospital::testing::FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        WriteResource("Halvern/BuildSetting", R"({"type": "Halvern.BuildSetting", "fields": {"_dev": true}})");
        // Written before Build because the room refers to rooms/Ward by asset path. The position
        // in listLevels is the level, so this list covers levels 0 and 1; a test that needs more
        // writes the same path again before it builds.
        WriteResource("rooms/Ward", R"({"type": "hospital.ScriptableListUpgradeData", "fields": {"value": {"listLevels": [
            {"price": 0, "listOptions": [{"income": 1}]},
            {"price": 300, "listOptions": [{"income": 1.5}, {"income": 2}]}]}}})");
    }
    void TearDown() override {
        // The UpdateStar listener captures this fixture, so the bus is emptied while the fixture
        // is still alive. A listener left behind would write into a destroyed vector during a
        // later test.
        nx::corelib::KEvent::Global().Reset();
        FloorFixture::TearDown();
    }
    // roomExtra is pasted inside the room component's fields and more after the last object, so
    // both must begin with a comma when they are not empty.
    void Build(const char* roomType = "hospital.RoomUpgradeCheck", const std::string& roomExtra = "", const std::string& more = "") {
        // parent goes into the JSON as it is: a root passes null, and a child passes its parent's
        // id with the quotes included.
        const auto o = [](const std::string& id, const std::string& parent, const std::string& comps, bool active = true) {
            return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "parent": )" + parent + R"(, "active": )" + (active ? "true" : "false") +
                   R"(, "components": [)" + comps + "]}";
        };
        const std::string vcam = R"({"type": "engine.VirtualCamera", "fields": {"priority": 1}})";
        BuildFloor(o("main", "null", vcam) + "," + o("free0", "null", vcam) + "," +
                   R"({"id": "cm", "name": "CameraManager", "parent": null, "active": true, "components": [
                     {"type": "hospital.CameraManager", "fields": {"_cam": {"ref": "cam", "component": "engine.Camera"},
                       "_mainCam": {"ref": "main", "component": "engine.VirtualCamera"},
                       "_openGameCams": [{"ref": "main", "component": "engine.VirtualCamera"}],
                       "_freeCams": [{"ref": "free0", "component": "engine.VirtualCamera"}]}},
                     {"type": "hospital.ProgressionManager", "fields": {}}, {"type": "hospital.AdController", "fields": {}}]},)" +
                   o("Ward", "null", "") + "," +
                   o("bed", "\"Ward\"", R"({"type": "hospital.Bed", "fields": {}})") + "," + o("Decor0", "\"Ward\"", "") + "," +
                   o("Decor1", "\"Ward\"", "", false) + "," +
                   o("room", "\"Ward\"", std::string(R"({"type": ")") + roomType + R"(", "fields": {"listBed": [{"ref": "bed", "component": "hospital.Bed"}],
                       "listDecor": [{"ref": "Decor0"}, {"ref": "Decor1"}], "_dataRoomUpgrade": {"asset": "rooms/Ward"},
                       "_roomRootTransform": {"ref": "Ward", "component": "engine.Transform"})" + roomExtra + "}}") + "," +
                   o("picker", "null", R"({"type": "hospital.RoomUpgradeView", "fields": {"_slots": [
                       {"ref": "slot0", "component": "hospital.RoomSlotView"}, {"ref": "slot1", "component": "hospital.RoomSlotView"}]}})") + "," +
                   o("slot0", "\"picker\"", R"({"type": "hospital.RoomSlotView", "fields": {}})") + "," +
                   o("slot1", "\"picker\"", R"({"type": "hospital.RoomSlotView", "fields": {"_isPremium": true}})") + more);
        // The listener is added only after these frames, so star events raised while the room
        // starts are not recorded and a test sees just those its own upgrade causes.
        Step(2);
        nx::corelib::KEvent::AddListener<engine::Transform*, int>(
            "UpdateStar", engine::Delegate<void(engine::Transform*, int)>([this](engine::Transform*, int n) { stars.push_back(n); }));
    }
    // Walks the whole object list instead of using the world's Find, which skips inactive objects,
    // because the tests also read hidden decor. The first match wins and callers use the result
    // directly, so a name must be present and unique in the built scene.
    engine::Object* Any(const std::string& name) {
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    // Looks the component up by its base type, so the same helper serves a room built as
    // hospital.RoomUpgradeCheckER.
    RoomUpgradeCheck& Room() { return *Any("room")->GetComponent<RoomUpgradeCheck>(); }
    RoomUpgradeView& Picker() { return *Any("picker")->GetComponent<RoomUpgradeView>(); }
    // Reads the multiplier from the bed, not from the room, so a match also shows that the room
    // passed its income on to listBed.
    float Income() { return Any("bed")->GetComponent<hospital::Bed>()->PaymentMultiplier(); }
    // Star counts in order of arrival; comparing the whole vector also catches an event raised
    // twice.
    std::vector<int> stars;
};

TEST_F(RoomUpgradeTest, ARestartRestoresLevelOptionDecorAndIncome) {
    // Both keys are stored before Build, since the room restores itself as it starts. Level 1 with
    // option 1 selects the second entry of listLevels[1], hence the income of 2.
    Prefs::SetInt("1WardUpgradeCheckLevel", 1);
    Prefs::SetInt("1WardUpgradeCheckOption", 1);
    Build();
    EXPECT_EQ(Room().Level(), 1);
    EXPECT_FLOAT_EQ(Income(), 2.f);
    // The scene is built the other way round, with Decor0 active and Decor1 hidden, so these two
    // checks hold only if the restore switched the decor.
    EXPECT_FALSE(Any("Decor0")->activeSelf());
    EXPECT_TRUE(Any("Decor1")->activeSelf());
    // A level without a record offers nothing and pays as before.
    EXPECT_TRUE(Room().GetUpgradeLevelData(5).listOptions.empty());
    EXPECT_FLOAT_EQ(Room().GetUpgradeData(5).income, 1.f);
}

TEST_F(RoomUpgradeTest, PremiumOptionNeedsAWatchedVideoAndPaysFiveStars) {
    struct Case {
        bool watched;
        int option;
        int stars;
        float income;
    };
    // Both cases choose the premium slot 1. Without the video the room stays on option 0, worth
    // x1.5 and three stars; with it option 1 is taken, worth x2 and five stars.
    for (const Case& c : {Case{false, 0, 3, 1.5f}, Case{true, 1, 5, 2.f}}) {
        SCOPED_TRACE(c.watched);
        // The first case stores its option, which would otherwise still be there when the second
        // one builds.
        Prefs::DeleteAll();
        stars.clear();
        Build();
        // Decides, without a real video, whether the premium choice below counts as watched.
        Halvern::DudozaDed::Ads::AdsHelper::RewardedVideo::SetIsOnSkippedCheat(c.watched);
        Room().UpgradeToLevel1();
        // Upgrading opens the picker and takes control from the player within the call itself, so
        // no frame is needed before these checks.
        ASSERT_TRUE(Picker().IsOpen());
        EXPECT_FALSE(pm().CanControl());
        Picker().Choose(1, {});
        EXPECT_EQ(Room().Option(), c.option);
        // The default of -1 tells a key that was not written apart from a stored 0.
        EXPECT_EQ(Prefs::GetInt("1WardUpgradeCheckOption", -1), c.option);
        EXPECT_EQ(stars, std::vector<int>{c.stars});
        EXPECT_FLOAT_EQ(Income(), c.income);
        Run(2.5);  // the upgrade shot ends and releases the held camera
        EXPECT_TRUE(pm().CanControl());
        EXPECT_EQ(Prefs::GetInt("1WardIsExternalActionAvailable", -1), 0);
        // Clears the way for the next case. The Step completes the destruction, so Any cannot
        // return an old room of the same name, and the reset drops this case's listener; with it
        // still on the bus, the second case would record {5, 5}.
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
        engine::Resources::UnloadAll();
        nx::corelib::KEvent::Global().Reset();
    }
}

TEST_F(RoomUpgradeTest, TheCloseButtonReleasesTheCameraAndGivesControlBack) {
    Build();
    Room().UpgradeToLevel1();
    Step(3);
    EXPECT_FALSE(pm().CanControl());
    // Closing without a choice has to end like a finished upgrade: control is back and the stored
    // follow-up flag is 0.
    Picker().OnCloseButtonClick();
    Step(3);
    EXPECT_TRUE(pm().CanControl());
    EXPECT_FALSE(Picker().IsOpen());
    EXPECT_EQ(Prefs::GetInt("1WardIsExternalActionAvailable", -1), 0);
}

TEST_F(RoomUpgradeTest, AQuitWhileThePickerIsOpenRunsTheFollowUpOnceOnTheNextStart) {
    Build();
    Room().UpgradeToLevel1();
    // The flag is stored as soon as the picker opens, which is what lets it outlast the quit.
    EXPECT_EQ(Prefs::GetInt("1WardIsExternalActionAvailable", -1), 1);
    // Acts out the quit: the scene goes away with the picker still open, while the prefs stay.
    for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
    Step();
    engine::Resources::UnloadAll();
    nx::corelib::KEvent::Global().Reset();
    Build();
    // The second start finds the stored 1 and sets it to 0, so a further start would have no
    // follow-up pending.
    EXPECT_EQ(Prefs::GetInt("1WardIsExternalActionAvailable", -1), 0);
}

TEST_F(RoomUpgradeTest, AnEmergencyRoomWithoutLevelInfosKeepsItsPlaces) {
    // _ERBeds is filled but _upgradeERInfos is left out, so the room knows its beds but has no
    // places to move them to.
    Build("hospital.RoomUpgradeCheckER", R"(, "_ERBeds": [{"ref": "bed", "component": "engine.Transform"}])");
    const glm::vec3 before = Any("bed")->transform().position();
    Room().UpgradeToLevel(2);
    Room().UpdateVisuals();
    EXPECT_EQ(Any("bed")->transform().position(), before);
    // The data list ends at level 1 here, yet the level still rises to 2: a missing record does
    // not block the upgrade.
    EXPECT_EQ(Room().Level(), 2);
}

// The emergency room: level 1's expansion shows the sign and hides the screens, level 2's hides the
// sign again and shows the cabinets, so only the ascending order leaves the sign hidden. Each level moves the room's view and its
// beds to its own places; a bed beyond a level's places takes the first, a level beyond the infos
// takes info 0's places but still applies every expansion up to it.
TEST_F(RoomUpgradeTest, AnEmergencyRoomAppliesItsExpansionsInOrderAndMovesItsViewAndBeds) {
    // Each node's text begins with a comma, so nodes can be chained and handed to Build as more.
    // Unlike Build's own helper, this one makes only roots and can set a position.
    const auto node = [](const std::string& id, const std::string& comps, bool active = true, const std::string& at = "[0, 0, 0]") {
        return R"(, {"id": ")" + id + R"(", "name": ")" + id + R"(", "parent": null, "active": )" + (active ? "true" : "false") +
               R"(, "transform": {"position": )" + at + R"(}, "components": [)" + comps + "]}";
    };
    const auto t = [](const std::string& id) { return R"({"ref": ")" + id + R"(", "component": "engine.Transform"})"; };
    const auto expansion = [](const std::string& disables, const std::string& enables) {
        return R"({"type": "hospital.ExpansionChanges", "fields": {"_disables": [{"ref": ")" + disables + R"("}], "_enables": [{"ref": ")" +
               enables + R"("}]}})";
    };
    // beds is a ready list of references in bed order. An empty exp leaves the expansion field
    // out, as info0 does.
    const auto info = [&](const std::string& view, const std::string& beds, const std::string& exp) {
        return R"({"type": "hospital.UpgradeERInfo", "fields": {"camRootTransform": )" + t(view) + R"(, "bedTransforms": [)" + beds + "]" +
               (exp.empty() ? "" : R"(, "expansionChanges": {"ref": ")" + exp + R"(", "component": "hospital.ExpansionChanges"})") + "}}";
    };
    // This is the look of level 0: screens shown, sign and cabinets hidden. e1 and e2 are inactive
    // objects that the room reaches through the infos.
    std::string more = node("sign", "", false) + node("screens", "") + node("bed2", "") +
                       node("cabinets", "", false) +
                       node("e1", expansion("screens", "sign"), false) + node("e2", expansion("sign", "cabinets"), false);
    // Every place has its own coordinates, so an equal position points to exactly one of them.
    // places[i] belongs to names[i].
    const char* places[] = {"[1, 0, 1]", "[2, 0, 2]", "[3, 0, 3]", "[4, 0, 4]", "[5, 0, 5]", "[6, 0, 6]", "[7, 0, 7]"};
    const char* names[] = {"view0", "bed0At", "view1", "bed1At", "bed1bAt", "view2", "bed2At"};
    for (int i = 0; i < 7; ++i) more += node(names[i], "", true, places[i]);
    more += node("info0", info("view0", t("bed0At"), "")) + node("info1", info("view1", t("bed1At") + "," + t("bed1bAt"), "e1")) +
            node("info2", info("view2", t("bed2At"), "e2"));
    const std::string er = R"(, "_ERBeds": [)" + t("bed") + "," + t("bed2") + R"(], "_upgradeERInfos": [
        {"ref": "info0", "component": "hospital.UpgradeERInfo"}, {"ref": "info1", "component": "hospital.UpgradeERInfo"},
        {"ref": "info2", "component": "hospital.UpgradeERInfo"}])";
    // Replaces SetUp's two-level list before the first Build. Level 2 has two options, so an
    // income of 1.75 rather than 2.5 shows that option 0 is in force.
    WriteResource("rooms/Ward", R"({"type": "hospital.ScriptableListUpgradeData", "fields": {"value": {"listLevels": [
        {"price": 0, "listOptions": [{"income": 1}]}, {"price": 300, "listOptions": [{"income": 1.5}]},
        {"price": 700, "listOptions": [{"income": 1.75}, {"income": 2.5}]}]}}})");
    struct Case {
        const char* how;
        int storedLevel;
        int buy;  // the level bought after the start, 0 for none
        const char* view;
        const char* bedAt;
        const char* bed2At;
        float income;
        int erUpgrades;
    };
    // Level 2 has one place, so bed and bed2 both go to bed2At; level 1 has two, so bed2 gets
    // bed1bAt. Level 5 lies past the three infos and the three data records, so it uses view0 and
    // bed0At and the default income of 1.
    for (const Case& c : {Case{"bought", 1, 2, "view2", "bed2At", "bed2At", 1.75f, 1}, Case{"restored", 2, 0, "view2", "bed2At", "bed2At", 1.75f, 0},
                          Case{"level 1", 0, 1, "view1", "bed1At", "bed1bAt", 1.5f, 1}, Case{"beyond the infos", 5, 0, "view0", "bed0At", "bed0At", 1.f, 0}}) {
        SCOPED_TRACE(c.how);
        Prefs::DeleteAll();
        Prefs::SetInt("1WardUpgradeCheckLevel", c.storedLevel);
        Build("hospital.RoomUpgradeCheckER", er, more);
        int erUpgrades = 0;
        auto heard = engine::Delegate<void()>([&] { ++erUpgrades; });
        // Added after Build, so an event raised during the start is not counted.
        nx::corelib::KEvent::AddListener("ErUpgrade", heard);
        if (c.buy) Room().UpgradeToLevel(c.buy);  // the picker previews option 0, which updates the room
        EXPECT_EQ(erUpgrades, c.erUpgrades);
        const int level = c.buy ? c.buy : c.storedLevel;
        EXPECT_EQ(Any("screens")->activeSelf(), level < 1);
        EXPECT_EQ(Any("sign")->activeSelf(), level == 1) << "level 2's expansion comes after level 1's";
        EXPECT_EQ(Any("cabinets")->activeSelf(), level >= 2);
        EXPECT_EQ(Any("Ward")->transform().position(), Any(c.view)->transform().position());
        EXPECT_EQ(Any("bed")->transform().position(), Any(c.bedAt)->transform().position());
        EXPECT_EQ(Any("bed2")->transform().position(), Any(c.bed2At)->transform().position());
        EXPECT_FLOAT_EQ(Income(), c.income);
        // The delegate captures the local counter by reference, so it leaves the bus before the
        // counter goes out of scope.
        nx::corelib::KEvent::RemoveListener("ErUpgrade", heard);
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
        engine::Resources::UnloadAll();
        nx::corelib::KEvent::Global().Reset();
    }
}

}  // namespace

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
        WriteResource("rooms/Ward", R"({"type": "hospital.ScriptableListUpgradeData", "fields": {"value": {"listLevels": [
            {"price": 0, "listOptions": [{"income": 1}]},
            {"price": 300, "listOptions": [{"income": 1.5}, {"income": 2}]}]}}})");
    }
    void TearDown() override {
        nx::corelib::KEvent::Global().Reset();
        FloorFixture::TearDown();
    }
    void Build(const char* roomType = "hospital.RoomUpgradeCheck", const std::string& roomExtra = "", const std::string& more = "") {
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
        Step(2);
        nx::corelib::KEvent::AddListener<engine::Transform*, int>(
            "UpdateStar", engine::Delegate<void(engine::Transform*, int)>([this](engine::Transform*, int n) { stars.push_back(n); }));
    }
    engine::Object* Any(const std::string& name) {
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    RoomUpgradeCheck& Room() { return *Any("room")->GetComponent<RoomUpgradeCheck>(); }
    RoomUpgradeView& Picker() { return *Any("picker")->GetComponent<RoomUpgradeView>(); }
    float Income() { return Any("bed")->GetComponent<hospital::Bed>()->PaymentMultiplier(); }
    std::vector<int> stars;
};

TEST_F(RoomUpgradeTest, ARestartRestoresLevelOptionDecorAndIncome) {
    Prefs::SetInt("1WardUpgradeCheckLevel", 1);
    Prefs::SetInt("1WardUpgradeCheckOption", 1);
    Build();
    EXPECT_EQ(Room().Level(), 1);
    EXPECT_FLOAT_EQ(Income(), 2.f);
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
    for (const Case& c : {Case{false, 0, 3, 1.5f}, Case{true, 1, 5, 2.f}}) {
        SCOPED_TRACE(c.watched);
        Prefs::DeleteAll();
        stars.clear();
        Build();
        Halvern::DudozaDed::Ads::AdsHelper::RewardedVideo::SetIsOnSkippedCheat(c.watched);
        Room().UpgradeToLevel1();
        ASSERT_TRUE(Picker().IsOpen());
        EXPECT_FALSE(pm().CanControl());
        Picker().Choose(1, {});
        EXPECT_EQ(Room().Option(), c.option);
        EXPECT_EQ(Prefs::GetInt("1WardUpgradeCheckOption", -1), c.option);
        EXPECT_EQ(stars, std::vector<int>{c.stars});
        EXPECT_FLOAT_EQ(Income(), c.income);
        Run(2.5);  // the upgrade shot ends and releases the held camera
        EXPECT_TRUE(pm().CanControl());
        EXPECT_EQ(Prefs::GetInt("1WardIsExternalActionAvailable", -1), 0);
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
    Picker().OnCloseButtonClick();
    Step(3);
    EXPECT_TRUE(pm().CanControl());
    EXPECT_FALSE(Picker().IsOpen());
    EXPECT_EQ(Prefs::GetInt("1WardIsExternalActionAvailable", -1), 0);
}

TEST_F(RoomUpgradeTest, AQuitWhileThePickerIsOpenRunsTheFollowUpOnceOnTheNextStart) {
    Build();
    Room().UpgradeToLevel1();
    EXPECT_EQ(Prefs::GetInt("1WardIsExternalActionAvailable", -1), 1);
    for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
    Step();
    engine::Resources::UnloadAll();
    nx::corelib::KEvent::Global().Reset();
    Build();
    EXPECT_EQ(Prefs::GetInt("1WardIsExternalActionAvailable", -1), 0);
}

TEST_F(RoomUpgradeTest, AnEmergencyRoomWithoutLevelInfosKeepsItsPlaces) {
    Build("hospital.RoomUpgradeCheckER", R"(, "_ERBeds": [{"ref": "bed", "component": "engine.Transform"}])");
    const glm::vec3 before = Any("bed")->transform().position();
    Room().UpgradeToLevel(2);
    Room().UpdateVisuals();
    EXPECT_EQ(Any("bed")->transform().position(), before);
    EXPECT_EQ(Room().Level(), 2);
}

}  // namespace

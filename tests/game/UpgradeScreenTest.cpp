/*
 * Runs the upgrade screen on a small floor whose assets and scene are written as JSON by the test
 * itself. Build writes the level, price and value assets, then a scene holding two rows of texts
 * and buttons wired to the screen. The tests add money, dispatch an event for entering an upgrade
 * room, and buy or grant by row index. They then read back the texts, the buttons, the money and
 * the level assets. Build has to come first in each test, since the helpers look up objects and
 * assets that it creates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloorFixture.h"
#include "corelib/core/KEvent.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/unlock/ProgressionManager.h"
#include "game/upgrade/ScreenUpgradePlayer.h"

namespace {

using engine::Prefs;
using hospital::ScreenUpgradePlayer;

// Rows 0: the doctor's speed, 1: hiring; the speed prices run past their values.
class UpgradeScreenTest : public hospital::testing::FloorFixture {
protected:
    // Build registers a listener that captures this fixture in the global event hub. Clearing the
    // hub here keeps a dispatch in a later test from calling into a destroyed object.
    void TearDown() override {
        nx::corelib::KEvent::Global().Reset();
        FloorFixture::TearDown();
    }
    // Assets are written before BuildFloor because the scene refers to them by path. With withData
    // false the same assets exist, but the screen's three data lists are left out.
    void Build(bool withData = true) {
        const auto var = [&](const char* name) {
            WriteResource(std::string("up/") + name, R"({"type": "engine.data.IntVariable", "fields": {"value": 0}})");
        };
        for (const char* n : {"Speed", "Heal", "SpeedStaff", "HealStaff", "Employ"}) var(n);
        const auto ints = [&](const char* name, const char* list) {
            WriteResource(std::string("up/") + name, std::string(R"({"type": "hospital.ScriptableListInt", "fields": {"value": {"list": )") + list + "}}}");
        };
        const auto floats = [&](const char* name, const char* list) {
            WriteResource(std::string("up/") + name, std::string(R"({"type": "hospital.ScriptableListFloat", "fields": {"value": {"list": )") + list + "}}}");
        };
        // Indexed by the level to be reached: from level 0 the price is entry 1 (50), from level 1
        // it is entry 2 (60). SpeedValue ends at index 1, so level 2 has a price but no value.
        ints("SpeedPrice", "[0, 50, 60, 70]");
        // Level 1 costs 100 and level 2 costs 0, which reads FREE. At level 2 the next entry is
        // -1, and the row reads MAX.
        ints("EmployPrice", "[0, 100, 0, -1]");
        floats("SpeedValue", "[1, 1.1]");
        ints("EmployValue", "[0, 1, 2]");
        WriteResource("up/Progress", R"({"type": "hospital.ProgressUpgradeData", "fields": {"curLvSpeed": {"asset": "up/Speed"},
            "curLvTreatmentSpeed": {"asset": "up/Heal"}, "curLvSpeedStaff": {"asset": "up/SpeedStaff"},
            "curLvTreatmentSpeedStaff": {"asset": "up/HealStaff"}, "curLvEmployStaff": {"asset": "up/Employ"}}})");
        WriteResource("up/Prices", R"({"type": "hospital.UpgradePriceData", "fields": {"spdPrice": {"asset": "up/SpeedPrice"},
            "employPriceStaff": {"asset": "up/EmployPrice"}}})");
        WriteResource("up/Values", R"({"type": "hospital.UpgradeData", "fields": {"lvSpeedData": {"asset": "up/SpeedValue"},
            "lvEmployDataStaff": {"asset": "up/EmployValue"}}})");
        // Leaves the component list open for extra, which therefore has to start with a comma or
        // be empty.
        const auto ui = [](const std::string& id, const char* extra) {
            return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "parent": null, "active": true, "components": [
                {"type": "engine.ui.RectTransform", "fields": {}})" + extra + "]}";
        };
        std::string objects;
        // The price text starts as "-", so a row the screen never filled can be told from one it
        // did. Every piece ends with a comma because the screen object is appended after them.
        for (const char* r : {"speed", "employ"})
            objects += ui(std::string(r) + "Price", R"(, {"type": "engine.ui.Text", "fields": {"text": "-"}})") + "," +
                       ui(std::string(r) + "Free", R"(, {"type": "engine.ui.Text", "fields": {}})") + "," +
                       ui(std::string(r) + "Buy", R"(, {"type": "engine.ui.Button", "fields": {}})") + "," +
                       ui(std::string(r) + "Ticket", R"(, {"type": "engine.ui.Button", "fields": {}})") + ",";
        const auto row = [](const char* r, const char* type, const char* subject) {
            return std::string(R"({"type": ")") + type + R"(", "upgradeSubject": ")" + subject + R"(",
                "txtPrice": {"ref": ")" + r + R"(Price", "component": "engine.ui.Text"}, "txtPriceAds": {"ref": ")" + r + R"(Free", "component": "engine.ui.Text"},
                "btnClick": {"ref": ")" + r + R"(Buy", "component": "engine.ui.Button"}, "btnUseTicket": {"ref": ")" + r + R"(Ticket", "component": "engine.ui.Button"}})";
        };
        // Ends with a comma because another field follows it; the empty string keeps the JSON
        // valid as well.
        const std::string data = withData ? R"("progressData": [{"asset": "up/Progress"}], "priceData": [{"asset": "up/Prices"}],
                                               "upgradeData": [{"asset": "up/Values"}],)" : "";
        BuildFloor(objects + R"({"id": "screen", "name": "Screen", "parent": null, "active": true, "components": [
              {"type": "hospital.ProgressionManager", "fields": {}},
              {"type": "hospital.ScreenUpgradePlayer", "fields": {)" + data + R"( "staffUpgradeViewElements": [)" +
                   row("speed", "Speed", "Player") + "," + row("employ", "Employ", "Staff") + "]}}]}");
        Step(2);
        // Adds up the argument of the event, so spawned counts staff and not dispatches.
        nx::corelib::KEvent::AddListener<int>("OnSpawnStaff", engine::Delegate<void(int)>([this](int n) { spawned += n; }));
    }
    ScreenUpgradePlayer& Screen() { return *world().Find("/Screen")->GetComponent<ScreenUpgradePlayer>(); }
    std::string TextOf(const std::string& id) { return world().Find("/" + id)->GetComponent<engine::ui::Text>()->text(); }
    bool Clickable(const std::string& id) { return world().Find("/" + id)->GetComponent<engine::ui::Button>()->interactable(); }
    // Relies on Load returning the same instance that the screen's data refers to; a fresh copy
    // would still read 0 after a purchase.
    int Level(const char* name) { return engine::Resources::Load<engine::IntVariable>(std::string("up/") + name)->Value(); }
    int spawned = 0;
};

TEST_F(UpgradeScreenTest, MoneyBuysTheNextLevelAndAPurchaseBeyondTheValuesIsRefusedBeforePaying) {
    Build();
    pm().IncreaseMoney(200);
    nx::corelib::KEvent::Dispatch("OnEnterUpgradeRoomPlayer");
    EXPECT_EQ(TextOf("speedPrice"), "50");
    EXPECT_EQ(TextOf("speedFree"), "FREE");
    EXPECT_TRUE(Clickable("speedBuy"));
    Screen().Buy(0);
    EXPECT_EQ(Level("Speed"), 1);
    EXPECT_EQ(pm().TotalMoney(), 150);
    // The values stop at level 1 while the next price (60) still shows: buying it takes nothing.
    EXPECT_EQ(TextOf("speedPrice"), "60");
    // 150 is more than the price of 60, so the refusal comes from the missing value and not from a
    // lack of money.
    Screen().Buy(0);
    EXPECT_EQ(Level("Speed"), 1);
    EXPECT_EQ(pm().TotalMoney(), 150);
}

TEST_F(UpgradeScreenTest, HiringSpawnsANurseAndCountsItAndTheLastLevelReadsMax) {
    Build();
    // Exactly the price of level 1. Nothing is left afterwards, so the second purchase can only
    // succeed by costing 0.
    pm().IncreaseMoney(100);
    nx::corelib::KEvent::Dispatch("OnEnterUpgradeRoomNurse");
    Screen().Buy(1);  // 100
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(Prefs::GetInt("1NursesUnlocked"), 1);
    EXPECT_EQ(TextOf("employPrice"), "FREE");  // level 2 costs 0
    Screen().Buy(1);
    EXPECT_EQ(Level("Employ"), 2);
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(TextOf("employPrice"), "MAX");
    EXPECT_EQ(TextOf("employFree"), "MAX");
    EXPECT_FALSE(Clickable("employBuy"));
    EXPECT_FALSE(Clickable("employTicket"));
}

TEST_F(UpgradeScreenTest, TheFreeButtonGrantsWithoutMoney) {
    Build();
    nx::corelib::KEvent::Dispatch("OnEnterUpgradeRoomPlayer");
    EXPECT_FALSE(Clickable("speedBuy"));  // no money
    // Level 1 costs 50 and there is no money, so reaching it shows that Grant skips the payment.
    Screen().Grant(0);
    EXPECT_EQ(Level("Speed"), 1);
    EXPECT_EQ(pm().TotalMoney(), 0);
}

TEST_F(UpgradeScreenTest, AHospitalWithoutItsDataShowsNoRows) {
    Build(false);
    pm().IncreaseMoney(500);
    nx::corelib::KEvent::Dispatch("OnEnterUpgradeRoomPlayer");
    EXPECT_EQ(TextOf("speedPrice"), "-");
    // The row index is valid for the view but has no data behind it; the call has to return
    // without charging, even though 500 would cover any price in the lists.
    Screen().Buy(0);
    EXPECT_EQ(pm().TotalMoney(), 500);
    bool reported = false;
    for (auto& e : log().Entries())
        if (e.message.find("no upgrade data for hospital 1") != std::string::npos) reported = true;
    EXPECT_TRUE(reported);
}

}  // namespace

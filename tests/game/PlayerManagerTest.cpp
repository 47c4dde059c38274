/*
 * Checks the player's money, carried stack, control lock and configured speeds on a small floor
 * scene. Stored prefs, build settings and remote rows are put in place before BuildFloor, and the
 * results are then read through pm(). Money is kept under the "Money" pref, which outlives the
 * floor, so a test that needs a later run destroys the root objects, steps one frame and builds
 * again. Step counts frames, while Run takes seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FloorFixture.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "game/managers/PlayerManager.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"

namespace {

using engine::Prefs;
using hospital::PlayerManager;

class PlayerManagerTest : public hospital::testing::FloorFixture {};

TEST_F(PlayerManagerTest, MoneyIsReadAndSavedAtDoublePrecision) {
    // A first run starts with the designers' money.
    BuildFloor("", R"(, "_testingStartMoney": 250)");
    EXPECT_EQ(pm().Money(), 250.0);
    // The start money is not saved by being read; the key appears once the amount changes.
    EXPECT_FALSE(Prefs::HasKey("Money"));

    // Whole bills above 2^24 are not rounded away.
    pm().IncreaseMoney(16777216.0);
    pm().IncreaseMoney(1.0);
    // 250 + 16777216 + 1 = 16777467, an odd number above 2^24 that a float cannot hold, so a float
    // anywhere on the way would show here.
    EXPECT_EQ(Prefs::GetDouble("Money"), 16777467.0);
    EXPECT_EQ(pm().TotalMoney(), 16777467);
    // Paying 16777466 out of 16777467 leaves nothing unpaid and exactly 1 in the wallet.
    EXPECT_EQ(pm().DecreaseMoney(16777466), 0);
    EXPECT_EQ(Prefs::GetDouble("Money"), 1.0);

    // A later run reads the stored money, also a value a float writer left.
    Prefs::SetFloat("Money", 12.5f);
    for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
    Step();
    // The start money is given again, so reading 12.5 shows that a stored value wins over it.
    BuildFloor("", R"(, "_testingStartMoney": 250)");
    EXPECT_EQ(pm().Money(), 12.5);
}

// Scripts write a whole number as an int; the game and old saves write a double.
TEST_F(PlayerManagerTest, StoredMoneyReadsTheSameWhicheverNumberTypeHoldsIt) {
    struct Case {
        const char* name;
        std::function<void()> store;
        double money;
    };
    // The zero case matters most: a stored 0 must stay 0 and not be taken for a missing key, which
    // would give the 250 start money.
    const Case cases[] = {
        {"int", [] { Prefs::SetInt("Money", 1000); }, 1000.0},
        {"double", [] { Prefs::SetDouble("Money", 1000.25); }, 1000.25},
        {"float", [] { Prefs::SetFloat("Money", 12.5f); }, 12.5},
        {"int zero", [] { Prefs::SetInt("Money", 0); }, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.store();
        BuildFloor("", R"(, "_testingStartMoney": 250)");
        EXPECT_EQ(pm().Money(), c.money);
        // Any change saves the amount, so adding 1 is enough to see which number type is written
        // back: 1000 stored as an int returns as the double 1001.
        pm().IncreaseMoney(1.0);
        EXPECT_EQ(Prefs::GetDouble("Money"), c.money + 1.0) << "saved back as a double";
        // The floor goes but the prefs stay; the next case overwrites the key before it builds its
        // own floor.
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
    }
}

TEST_F(PlayerManagerTest, TotalMoneyRoundsHalvesToEvenAndDecreaseReturnsTheUnpaidPart) {
    BuildFloor();
    struct Rounding {
        double money;
        int total;
    };
    // Halves go to the even neighbour, so 10.5 gives 10 while 11.5 gives 12. Rounding halves up
    // would fail on 10.5 and 2.5.
    for (Rounding r : {Rounding{10.5, 10}, Rounding{11.5, 12}, Rounding{2.5, 2}, Rounding{3.5, 4}, Rounding{7.4, 7},
                       Rounding{7.6, 8}, Rounding{0.0, 0}}) {
        SCOPED_TRACE(r.money);
        // The wallet is set by adding the difference, which may be negative: going from 11.5 to
        // 2.5 adds -9.
        pm().IncreaseMoney(r.money - pm().Money());
        EXPECT_EQ(pm().TotalMoney(), r.total);
    }
    struct Decrease {
        double money;
        int amount;
        int unpaid;
        double left;
    };
    // The unpaid part is counted against the rounded total: 40.4 counts as 40, so a price of 100
    // leaves 60 unpaid and the wallet drops to 0, fraction included. When the money suffices the
    // fraction stays, as in 150.5 - 100 = 50.5.
    for (Decrease d : {Decrease{40.4, 100, 60, 0.0}, Decrease{100.0, 100, 0, 0.0}, Decrease{150.5, 100, 0, 50.5},
                       Decrease{0.0, 30, 30, 0.0}, Decrease{12.0, 0, 0, 12.0}}) {
        SCOPED_TRACE(d.money);
        pm().IncreaseMoney(d.money - pm().Money());
        EXPECT_EQ(pm().DecreaseMoney(d.amount), d.unpaid);
        EXPECT_EQ(pm().Money(), d.left);  // the exact amount, not a rounded one
        // The -1 default keeps a missing key from passing as a stored 0.
        EXPECT_EQ(Prefs::GetDouble("Money", -1.0), d.left);
    }
}

// The parameter is the value of the _dev build flag, so the same steps run once with cheats on and
// once with them off.
class MoneyCheatTest : public PlayerManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MoneyCheatTest, CheatsAnswerOnlyInDevelopmentBuilds) {
    const bool dev = GetParam();
    // Written before the floor is built, so that the flag is in place whenever the game first
    // reads it.
    WriteResource("Halvern/BuildSetting", std::string(R"({"type": "Halvern.BuildSetting", "fields": {"_dev": )") +
                                              (dev ? "true" : "false") + "}}");
    BuildFloor();
    pm().MoneyCheat();
    // The direct call is gated as well as the key, so a release build stays at 0.
    EXPECT_EQ(pm().Money(), dev ? 1000.0 : 0.0);
    engine::Input::ScriptKey(engine::KeyCode::L, true);
    // Three held frames add 1000 each to the 1000 from the direct call, which makes 4000; the
    // frame after the release adds nothing.
    Step(3);
    engine::Input::ScriptKey(engine::KeyCode::L, false);
    Step();
    EXPECT_EQ(pm().Money(), dev ? 4000.0 : 0.0);  // every frame the key is held
}

// The generator gives the two runs readable names; GoogleTest requires such names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Builds, MoneyCheatTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Development" : "Release"; });

TEST_F(PlayerManagerTest, CarriedStackKeepsItsHeightsAndNeverExceedsItsMaximum) {
    BuildFloor();
    // The cursor marks the top of the stack. It rises by 0.75 for each item taken and sinks by the
    // same for each one removed.
    auto* cursor = world().Find("/Doctor/StackSlot/Cursor");
    std::vector<engine::Object*> items;
    for (int i = 0; i < 4; ++i) {
        items.push_back(&Make("Box" + std::to_string(i)));
        items.back()->transform().SetPosition({3.f, 0, 3.f});
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pm().StackFullCheck());
        pm().GetStack(*items[static_cast<std::size_t>(i)]);
        // Gives the item time to finish its flight before the next one is taken.
        Run(0.3);
    }
    // Three items of 0.75 each put the cursor at 2.25; the refused fourth must leave it there.
    EXPECT_FLOAT_EQ(cursor->transform().localPosition().y, 2.25f);
    EXPECT_FALSE(pm().StackFullCheck());  // true would mean room
    pm().GetStack(*items[3]);             // refused: the stack is full
    EXPECT_EQ(pm().StackCount(), 3);
    EXPECT_FLOAT_EQ(cursor->transform().localPosition().y, 2.25f);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "carried stack is full"), 1);

    // Each flight follows the raised cursor: an item lands one item-height above where the cursor
    // stood when it was taken, and is carried on the slot.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->transform().parent(), &world().Find("/Doctor/StackSlot")->transform());
        EXPECT_NEAR(items[static_cast<std::size_t>(i)]->transform().localPosition().y, 0.75f * static_cast<float>(i + 1), 1e-4f);
    }
    EXPECT_TRUE(pm().IsCarryingStack());

    engine::Object& bin = Make("Bin");
    // Taking the bottom item drops the others by one height, from 1.5 to 0.75 and from 2.25 to
    // 1.5. No frame runs before the checks, so the shift has to happen within the call.
    pm().RemoveBottomStack(bin.transform());
    EXPECT_EQ(pm().StackCount(), 2);
    EXPECT_NEAR(items[1]->transform().localPosition().y, 0.75f, 1e-4f);
    EXPECT_NEAR(items[2]->transform().localPosition().y, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(cursor->transform().localPosition().y, 1.5f);

    bool called = false;
    // Removes items[2], which leaves items[1] as the last one for RemoveStack. Count and cursor
    // are updated at once, while the callback is given 0.3 seconds to arrive.
    pm().RemoveTopStack(bin.transform(), [&] { called = true; });
    pm().RemoveStack(*items[1]);
    EXPECT_EQ(pm().StackCount(), 0);
    EXPECT_FALSE(pm().IsCarryingStack());
    EXPECT_FLOAT_EQ(cursor->transform().localPosition().y, 0.f);
    Run(0.3);
    EXPECT_TRUE(called);
    // Nothing left: removing again does nothing.
    pm().RemoveTopStack(bin.transform());
    pm().RemoveBottomStack(bin.transform());
    EXPECT_EQ(pm().StackCount(), 0);
    EXPECT_FLOAT_EQ(cursor->transform().localPosition().y, 0.f);
}

TEST_F(PlayerManagerTest, TakingControlAwayStopsTheDoctorAndADelayedReturnWaitsGameTime) {
    BuildFloor();
    auto& body = *Doc().GetComponent<engine::Rigidbody>();
    // The stick stays pushed for the whole test, so the doctor stands still later because control
    // is gone and not for lack of input.
    engine::Joystick::Script({1, 0});
    Step(5);
    EXPECT_GT(glm::length(body.velocity()), 2.f);
    pm().TakeAwayControl();
    Step();
    EXPECT_EQ(body.velocity(), glm::vec3(0.f));
    const glm::vec3 frozen = Doc().transform().position();
    Step(10);
    EXPECT_EQ(Doc().transform().position(), frozen);

    pm().GiveBackControl(0.5f);
    // 0.45 seconds is just short of the 0.5 second delay, and the next 0.1 takes it past the end.
    Run(0.45);
    EXPECT_FALSE(pm().CanControl());
    Run(0.1);
    EXPECT_TRUE(pm().CanControl());
    Step(3);
    EXPECT_GT(glm::length(body.velocity()), 2.f);
}

TEST_F(PlayerManagerTest, RemoteSpeedsChooseThePlayersAndNursesSpeeds) {
    struct Case {
        const char* pl;  // nullptr: no row
        const char* st;
        float playerSpeed, treatment, nurseSpeed;
    };
    // Designers' values: player 3, treatment 1.1, nurse 2; interaction multiplier 2.
    const Case cases[] = {
        {nullptr, nullptr, 2.88f, 0.85f * 2.f, 2.88f},
        {"2", "2", 4.8f, 2.f, 4.8f},
        {"1", "1", 2.88f, 1.7f, 2.88f},
        {"3", "fast", 3.f, 1.1f, 2.88f},  // an unparsable row reads as 1
        {"0", "7", 3.f, 1.1f, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pl ? c.pl : "-") + "/" + (c.st ? c.st : "-"));
        // The first element is not a setting but gives the type of each column; the rows follow
        // it.
        std::string rows = R"([{"id": "int", "key": "string", "value": "string"})";
        if (c.pl) rows += std::string(R"(, {"id": 1, "key": "SPEED_PL", "value": ")") + c.pl + "\"}";
        if (c.st) rows += std::string(R"(, {"id": 2, "key": "SPEED_ST", "value": ")") + c.st + "\"}";
        // The table is filled before the floor exists, so the speeds are worked out from this
        // case's rows.
        Halvern::Statics::DataBase::Parse<Halvern::Statics::RemoteConfig>(rows + "]");
        BuildFloor(R"({"id": "st", "name": "Stats", "parent": null, "active": true, "components": [
                        {"type": "hospital.StatController", "fields": {}},
                        {"type": "hospital.GameManager", "fields": {"_interactionSpeedMultiplier": 2}}]})",
                   R"(, "PlayerMoveSpeed": 3, "BasePlayerTreatmentSpeedMultiplier": 1.1, "NurseMoveSpeed": 2)");
        Step();
        EXPECT_FLOAT_EQ(pm().PlayerMoveSpeed, c.playerSpeed);
        EXPECT_FLOAT_EQ(pm().BasePlayerTreatmentSpeedMultiplier, c.treatment);
        EXPECT_FLOAT_EQ(pm().NurseMoveSpeed, c.nurseSpeed);
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
    }
}

}  // namespace

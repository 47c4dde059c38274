/*
 * Runs one scenario twice, with the build setting's dev flag on and off, and compares which
 * objects the key presses have activated. Build writes the flag before the floor is loaded,
 * PressKey makes each press a separate one, and Shown reads the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "FloorFixture.h"
#include "engine/input/Input.h"
#include "game/unlock/LevelTest.h"
#include "game/unlock/UnlockTester.h"
#include "game/unlock/UnlockZone.h"

namespace {

using hospital::UnlockTester;

// The keypad's period collects the starting money, then buys the listed pads one by one.
class LevelToggleTest : public hospital::testing::FloorFixture, public ::testing::WithParamInterface<bool> {
protected:
    // A and B start inactive, so seeing one active means its pad was bought. The pads stand at
    // (10, 10) and (14, 10), away from the doctor at the origin, so walking plays no part.
    void Build() {
        WriteResource("Halvern/BuildSetting", std::string(R"({"type": "Halvern.BuildSetting", "fields": {"_dev": )") +
                                                  (GetParam() ? "true" : "false") + "}}");
        BuildFloor(R"({"id": "zm", "name": "Zones", "parent": null, "active": true, "components": [{"type": "hospital.ZoneManager", "fields": {}}]},
            {"id": "a", "name": "A", "parent": null, "active": false, "components": []},
            {"id": "b", "name": "B", "parent": null, "active": false, "components": []},)" +
                   ZoneObjects("padA", "PadA", "hospital.UnlockZone", 10, 10, R"(, "_cost": 100, "_toBeUnlocked": [{"ref": "a"}])") + "," +
                   ZoneObjects("padB", "PadB", "hospital.UnlockZone", 14, 10, R"(, "_cost": 100, "_toBeUnlocked": [{"ref": "b"}])") + "," +
                   R"({"id": "t", "name": "Tester", "parent": null, "active": true, "components": [{"type": "hospital.UnlockTester", "fields": {
                     "_unlocks": [{"ref": "padA", "component": "hospital.UnlockZone"}, {"ref": "padB", "component": "hospital.UnlockZone"}]}}]})");
        Step(2);
    }
    // The frame with the key up ends the press. Without it, the next call would only continue a
    // held key.
    void PressKey() {
        engine::Input::ScriptKey(engine::KeyCode::KeypadPeriod, true);
        Step();
        engine::Input::ScriptKey(engine::KeyCode::KeypadPeriod, false);
        Step();
    }
    // Reads the object's own flag, whatever its parents' state. A name that is not found also
    // gives false.
    bool Shown(const char* name) {
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o->activeSelf();
        return false;
    }
};

TEST_P(LevelToggleTest, KeypadBuysThePadsInOrderOnlyInDevelopmentBuildsAndNothingPastTheEnd) {
    const bool dev = GetParam();
    Build();
    auto& tester = *world().Find("/Tester")->GetComponent<UnlockTester>();
    PressKey();  // the starting money (none here)
    PressKey();
    EXPECT_EQ(Shown("A"), dev);
    EXPECT_FALSE(Shown("B"));
    PressKey();
    EXPECT_EQ(Shown("B"), dev);
    PressKey();  // past the end
    // 2 is the number of listed pads, so the fourth press did not count further. In the release
    // case the index is still -1 after all four.
    EXPECT_EQ(tester.Index(), dev ? 2 : -1);
}

INSTANTIATE_TEST_SUITE_P(Builds, LevelToggleTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Development" : "Release"; });

}  // namespace

/*
 * Sets up project settings and three resource files, then composes one scene as JSON text and
 * loads it into the world. SetUp has to run first, because the scene names its level, money data
 * and pool template by resource path. A test fills the extra pool and upgrade strings if it needs
 * them, calls BuildFloor with further objects such as the text from ZoneObjects, and then moves
 * the doctor with Stick. Stick scripts the joystick around Run, which turns seconds into frames.
 */
#pragma once
// A small hospital floor for the zone, player and money tests: the managers, a doctor steered by
// the scripted joystick, and whatever objects a test adds, written as scene-file text.
//
// Layer 8 is "Zone" and collides with the doctor's layer only; the money per bill is 10.
#include <string>

#include "GameFixture.h"
#include "TestScenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Joystick.h"
#include "game/managers/PlayerManager.h"

namespace hospital::testing {

class FloorFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // These settings start from defaults, not from the ones GameFixture::SetUp stored, and Set
        // below replaces those. An execution order entry that is needed here must be listed again,
        // as LevelManager is.
        engine::ProjectSettings s;
        s.layers[8] = "Zone";
        s.layers[9] = "Doctor";
        const char* targets[] = {"Reception", "Bed", "BedMultiple", "DoorOut", "Chair", "NurseStartPos", "Actor"};
        // The names land on layers 10 (Reception) to 16 (Actor). The loop bound, the array and the
        // free layer numbers have to change together.
        for (int i = 0; i < 7; ++i) s.layers[static_cast<std::size_t>(10 + i)] = targets[i];
        s.tags = {"Untagged", "Player", "MainCamera", "BedZone", "BedAttachZone", "UnlockZone"};
        // Zone volumes meet the doctor only.
        for (int layer = 0; layer < engine::ProjectSettings::kLayerCount; ++layer)
            if (layer != 9) {
                // Both halves of the matrix are cleared, the zone's row and the other layer's bit
                // for the zone, so the two rows agree whichever one is asked. For layer 8 itself
                // both lines clear the same bit, so zones do not meet each other either.
                s.collisionMatrix[8] &= ~(1u << layer);
                s.collisionMatrix[static_cast<std::size_t>(layer)] &= ~(1u << 8);
            }
        // PatientManager's -95 lies between the managers at -100 and PlayerManager at -90, with
        // LevelManager ahead of them at -150. Keep the gaps if a manager is added.
        s.executionOrder = {{"hospital.LevelManager", -150}, {"hospital.PoolManager", -100}, {"hospital.MoneyManager", -100},
                            {"hospital.UpgradeManager", -100}, {"hospital.SettingsManager", -100},
                            {"hospital.AudioManager", -100}, {"hospital.PatientManager", -95},
                            {"hospital.PlayerManager", -90}};
        s.ApplyTo(world());
        engine::ProjectSettings::Set(s);
        // BuildFloor's first pool names this path, so the template must be written before the
        // scene is built.
        WriteResource("templates/Money", R"({"template": true, "objects": [{"id": "r", "name": "Money", "parent": null,
            "active": true, "components": [{"type": "hospital.StackObject", "fields": {}}]}]})");
        // At 10 per bill, the 20 for Reception comes to two bills and the Basic range of 30 to 50
        // to three to five.
        WriteResource("money/H1", R"({"type": "hospital.MoneyData", "fields": {"PerBill": 10, "Reception": 20,
            "Basic_Min": 30, "Basic_Max": 50, "StartMoney": 100}})");
        WriteResource("levels/H1", LevelData(1));
    }
    // The joystick script is set through static calls and does not belong to the world, so it is
    // released here in case a test ended while it was still held.
    void TearDown() override {
        engine::Joystick::Release();
        GameFixture::TearDown();
    }

    // The managers and the doctor at the origin (tag "Player", layer "Doctor"), then `extra`
    // objects (comma-separated scene objects).
    void BuildFloor(const std::string& extra = "", const std::string& playerFields = "") {
        engine::testing::SceneBuilder b(world(), "H1", 1);
        // The pieces are pasted in as raw text, so their commas matter. `playerFields` follows an
        // existing field and must start with a comma, while `extra` must not, since its comma is
        // added below only when it is not empty.
        std::string objects = std::string(R"({"objects": [)") +
            R"({"id": "cam", "name": "Main Camera", "parent": null, "active": true, "tag": "MainCamera",
              "transform": {"position": [0, 10, -10], "rotation": [45, 0, 0]}, "components": [{"type": "engine.Camera", "fields": {}}]},
            {"id": "pools", "name": "Pools", "parent": null, "active": true, "components": []},
            {"id": "managers", "name": "Managers", "parent": null, "active": true, "components": [
              {"type": "hospital.LevelManager", "fields": {"_currentLevelData": {"asset": "levels/H1"}}},
              {"type": "hospital.PoolManager", "fields": {"_poolsToCreate": [{"Object": {"asset": "templates/Money"}, "Amount": 10})" +
              _extraPools + R"(], "_poolParent": {"ref": "pools", "component": "engine.Transform"})" + _poolFields + R"(}},
              {"type": "hospital.MoneyManager", "fields": {"_moneyData": {"asset": "money/H1"}}},
              {"type": "hospital.UpgradeManager", "fields": {)" + _upgradeFields + R"(}},
              {"type": "hospital.SettingsManager", "fields": {}},
              {"type": "hospital.PlayerManager", "fields": {"_player": {"ref": "doc", "component": "hospital.PlayerControl"})" +
              playerFields + R"(}}]},
            {"id": "stick", "name": "Joystick", "parent": null, "active": true, "components": [
              {"type": "engine.ui.RectTransform"}, {"type": "engine.Joystick", "fields": {}}]},
            {"id": "doc", "name": "Doctor", "parent": null, "active": true, "tag": "Player", "layer": "Doctor", "components": [
              {"type": "engine.Rigidbody", "fields": {}}, {"type": "engine.SphereCollider", "fields": {"radius": 0.3}},
              {"type": "engine.Animator", "fields": {}},
              {"type": "hospital.PlayerAnimControl", "fields": {}},
              {"type": "hospital.PlayerControl", "fields": {"_joystick": {"ref": "stick", "component": "engine.Joystick"},
                "_stackSlot": {"ref": "slot", "component": "engine.Transform"},
                "_stackSlotCursor": {"ref": "cursor", "component": "engine.Transform"},
                "_attachSlot": {"ref": "attach", "component": "engine.Transform"}}}]},
            {"id": "slot", "name": "StackSlot", "parent": "doc", "active": true, "transform": {"position": [0, 1, -0.5]}, "components": []},
            {"id": "cursor", "name": "Cursor", "parent": "slot", "active": true, "components": []},
            {"id": "attach", "name": "AttachSlot", "parent": "doc", "active": true, "transform": {"position": [0, 0, 1]}, "components": []})" +
            (extra.empty() ? "" : "," + extra) + "]}";
        // A failed parse leaves BuildFloor before the scene loads, but the calling test goes on.
        // The joined log is built only on failure and shows why the text was rejected.
        ASSERT_TRUE(b.AddJson(objects)) << [&] { std::string all; for (auto& e : log().Entries()) all += e.message + "\n"; return all; }();
        b.Load();
    }

    // A zone volume (layer "Zone") of the given size at (x, 0, z) with a ZoneCollider, and its
    // zone `type` with `fields` on a parent object named `name`.
    static std::string ZoneObjects(const std::string& id, const std::string& name, const std::string& type, float x,
                                   float z, const std::string& fields = "", const std::string& tag = "Untagged",
                                   const std::string& parent = "null") {
        // `parent` is inserted as it is, so a real parent needs its own JSON quotes, and `fields`
        // must start with a comma. The volume's id is `id` plus "Vol", and x and z are relative to
        // the parent when there is one.
        return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "parent": )" + parent + R"(, "active": true,
            "transform": {"position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) + R"(]}, "components": [
              {"type": ")" + type + R"(", "fields": {"_zoneObject": {"ref": ")" + id + R"(Vol"},
                "_zoneCollider": {"ref": ")" + id + R"(Vol", "component": "hospital.ZoneCollider"})" + fields + R"(}}]},
            {"id": ")" + id + R"(Vol", "name": "Volume", "parent": ")" + id + R"(", "active": true, "layer": "Zone", "tag": ")" + tag + R"(",
             "components": [{"type": "engine.BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
                            {"type": "hospital.ZoneCollider", "fields": {}}]})";
    }

    // Valid only after BuildFloor, which creates the manager.
    PlayerManager& pm() { return *PlayerManager::Instance(); }
    // The component T of the object at `path`.
    template <class T>
    T& Get(const std::string& path) {
        // The object and its T must both exist, since the result is dereferenced.
        auto* o = world().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<T>();
    }

    // Set before BuildFloor: more pools (", {...}"), more pool manager fields (", ...") and the
    // upgrade manager's fields ("...").
    std::string _extraPools;
    std::string _poolFields;
    std::string _upgradeFields;
    engine::Object& Doc() { return *world().Find("/Doctor"); }

    // Holds the joystick at `dir` for `seconds` of frames.
    void Stick(glm::vec2 dir, double seconds) {
        // The direction stays constant for the whole run and is let go at the end, so a later Run
        // starts without input.
        engine::Joystick::Script(dir);
        Run(seconds);
        engine::Joystick::Release();
    }
    // Counts 60 frames to the second and rounds to the nearest: 0.26 s is 15.6 frames, plus 0.5 is
    // 16.1, cut to 16.
    void Run(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
};

}  // namespace hospital::testing

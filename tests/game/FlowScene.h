/*
 * Returns pieces of scene text that a test joins into one object list. P, Object and Ref write the
 * small parts, and the larger functions combine them, linking objects through ids made from a
 * common prefix. The ward pieces are comma-separated objects without outer brackets, so beds and
 * chairs can be passed to WardObjects as `extra`, and its result fits into a scene's object array
 * in the same way. PatientController and PatientTemplate return whole resources instead, and the
 * template expects the controller under "anim/Patient".
 */
#pragma once
// A small ward for the patient-road tests, as scene-file text: a walkable floor, one reception desk
// with three queue slots and its zone, ward beds with their treatment and money zones, waiting
// chairs, the exit door, a patient template of one illness and the patient manager.
//
//   z = 7  reception zone         x = 8 + 5k: bed k (patient start at z = 5, nurse point x + 1.5)
//   z = 5  desk, slots at z = 4, 3, 2     its treatment zone at z = 3.5, money zone at z = 8
//   z = -8 spawn point, z = -10 the exit door; chairs at x = -5
#include <string>

namespace hospital::testing {

// Numbers are written with six fixed decimals, so 1.5 becomes 1.500000 and anything finer is lost.
inline std::string P(float x, float y, float z) {
    return "[" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + "]";
}

inline std::string Object(const std::string& id, const std::string& name, const std::string& parent, const std::string& position,
                          const std::string& components, const std::string& layer = "Default", bool active = true) {
    // An empty `parent` makes a root object, and any other value is quoted here, so callers pass
    // the bare id. `components` goes between the brackets as it is, and empty text gives an empty
    // list. Nothing is escaped, so ids and names must not contain quotes. There is no tag
    // argument, which is why WardBed writes its tagged volume by hand.
    return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "parent": )" + (parent.empty() ? "null" : "\"" + parent + "\"") +
           R"(, "active": )" + (active ? "true" : "false") + R"(, "layer": ")" + layer + R"(", "transform": {"position": )" + position +
           R"(}, "components": [)" + components + "]}";
}

inline std::string Ref(const std::string& id, const std::string& component = "") {
    // Without a component the reference means the object itself, as `_zoneObject` needs. With one
    // it means that component on the object, as `_zoneCollider` needs.
    return component.empty() ? R"({"ref": ")" + id + R"("})" : R"({"ref": ")" + id + R"(", "component": ")" + component + R"("})";
}

// A money stack on `owner` (its parent's parent) and its money zone at world (x, z) (owner at the origin of its local space).
inline std::string StackOn(const std::string& owner, const std::string& zoneParentPos) {
    // For the owner "desk" the ids are deskStackRoot, deskStack and deskMoneyZone, with
    // deskMoneyZoneVol for the volume. Owners refer to their stack by this pattern, and a second
    // stack on the same owner would repeat the ids.
    const std::string root = owner + "StackRoot", stack = owner + "Stack", zone = owner + "MoneyZone";
    // The stack gives its own transform both as stack parent and as its one slot. The zone
    // position is relative to the owner: (3, 0, 2) on the desk at z = 5 is (3, 0, 7) in the world,
    // and (0, 0, 3) on bed 0 is (8, 0, 8).
    return Object(root, "StackRoot", owner, P(1.5f, 0, 0), "") + "," +
           Object(stack, "MoneyStack", root, P(0, 0, 0),
                  R"({"type": "hospital.MoneyStack", "fields": {"_stackParent": )" + Ref(stack, "engine.Transform") +
                      R"(, "_stackSlots": [)" + Ref(stack, "engine.Transform") + "]}}") + "," +
           Object(zone, "MoneyZone", owner, zoneParentPos,
                  R"({"type": "hospital.MoneyZone", "fields": {"_zoneObject": )" + Ref(zone + "Vol") + R"(, "_zoneCollider": )" +
                      Ref(zone + "Vol", "hospital.ZoneCollider") + R"(, "_moneyStack": )" + Ref(stack, "hospital.MoneyStack") + "}}") + "," +
           Object(zone + "Vol", "Volume", zone, P(0, 0, 0),
                  R"({"type": "engine.BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}}, {"type": "hospital.ZoneCollider", "fields": {}})",
                  "Zone");
}

// Ward bed k at (8 + 5k, 0, 5).
inline std::string WardBed(int k, float gaugeTime = 2.f) {
    // Ids count from 0 and names from 1: k = 1 gives the id bed1, the name Bed2 and x = 13.
    const std::string id = "bed" + std::to_string(k), name = "Bed" + std::to_string(k + 1);
    const std::string zone = id + "Zone";
    // The bed refers to its start point, nurse point, zone and stack before any of them appears in
    // the text, so their ids must keep matching the suffixes used below. The treatment zone (z =
    // 3.5) and the money zone (z = 8) lie 4.5 apart, and beds lie 5 apart, so the 2-unit volumes
    // do not overlap and the doctor stands in one zone at a time.
    return Object(id, name, "", P(8.f + 5.f * k, 0, 5),
                  R"({"type": "hospital.Bed", "fields": {"_moneyStack": )" + Ref(id + "Stack", "hospital.MoneyStack") +
                      R"(, "_patientStart": )" + Ref(id + "Start", "engine.Transform") + R"(, "_nurseAIPos": )" +
                      Ref(id + "Nurse", "engine.Transform") + R"(, "_bedZone": )" + Ref(zone, "hospital.BedZone") + "}}") + "," +
           Object(id + "Start", "PatientStart", id, P(0, 0, 0), "", "Bed") + "," +
           Object(id + "Nurse", "NurseAIPos", id, P(1.5f, 0, 0), "", "Bed") + "," +
           Object(zone, "BedZone", id, P(0, 0, -1.5f),
                  R"({"type": "hospital.BedZone", "fields": {"GAUGE_MAX_TIME": )" + std::to_string(gaugeTime) +
                      R"(, "_zoneObject": )" + Ref(zone + "Vol") + R"(, "_zoneCollider": )" + Ref(zone + "Vol", "hospital.ZoneCollider") +
                      R"(, "_bed": )" + Ref(id, "hospital.Bed") + "}}") + "," +
           R"({"id": ")" + zone + R"(Vol", "name": "Volume", "parent": ")" + zone + R"(", "active": true, "layer": "Zone", "tag": "BedZone",
               "components": [{"type": "engine.BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
                              {"type": "hospital.ZoneCollider", "fields": {}}]},)" +
           StackOn(id, P(0, 0, 3));
}

inline std::string ChairAt(int k) {
    // Chairs stand 2 apart along z, so k = 1 is Chair2 at z = 2. The layer "Chair" is on the sit
    // point, not on the chair, just as the bed's points and the queue slots carry the layers of
    // their targets.
    const std::string id = "chair" + std::to_string(k);
    return Object(id, "Chair" + std::to_string(k + 1), "", P(-5, 0, 2.f * k),
                  R"({"type": "hospital.Chair", "fields": {"_patientSitPos": )" + Ref(id + "Sit", "engine.Transform") + "}}") + "," +
           Object(id + "Sit", "SitPos", id, P(0, 0, 0), "", "Chair");
}

// The patient's animator: the get-on, get-out and chair animations end with their events.
inline std::string PatientController() {
    // Event times are in seconds and exit times are fractions of the state's length, so an event
    // at 0.5 in a 0.5 long state falls on the same moment as its exit at 1. A changed length needs
    // its event time changed too. GetOnChair has no event and just runs into Sit. Lying and Sit
    // loop until another trigger leaves them through the any-state transitions.
    return R"({"type": "engine.AnimatorController", "fields": {"parameters": [
        {"name": "moving", "type": "Float"}, {"name": "lyingInBed", "type": "Float"}, {"name": "healthy", "type": "Float"},
        {"name": "hasDrug", "type": "Bool"}, {"name": "hasJar", "type": "Bool"},
        {"name": "getOnBed", "type": "Trigger"}, {"name": "getOutOfBed", "type": "Trigger"},
        {"name": "getOnChair", "type": "Trigger"}, {"name": "getOffChair", "type": "Trigger"}],
      "layers": [{"name": "Base", "defaultState": "Walk", "states": [
        {"name": "Walk", "length": 1, "loop": true},
        {"name": "GetOnBed", "length": 0.5, "events": [{"time": 0.5, "functionName": "FinishGetOnBed"}],
         "transitions": [{"to": "Lying", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Lying", "length": 1, "loop": true},
        {"name": "GetOutOfBed", "length": 0.5, "events": [{"time": 0.5, "functionName": "FinishGetOutOfBed"}],
         "transitions": [{"to": "Walk", "hasExitTime": true, "exitTime": 1}]},
        {"name": "GetOnChair", "length": 0.3, "transitions": [{"to": "Sit", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Sit", "length": 1, "loop": true},
        {"name": "GetOffChair", "length": 0.3, "events": [{"time": 0.3, "functionName": "FinishGetOffChair"}],
         "transitions": [{"to": "Walk", "hasExitTime": true, "exitTime": 1}]}],
      "anyStateTransitions": [
        {"to": "GetOnBed", "conditions": [{"parameter": "getOnBed", "mode": "If"}]},
        {"to": "GetOutOfBed", "conditions": [{"parameter": "getOutOfBed", "mode": "If"}]},
        {"to": "GetOnChair", "conditions": [{"parameter": "getOnChair", "mode": "If"}]},
        {"to": "GetOffChair", "conditions": [{"parameter": "getOffChair", "mode": "If"}]}]}]}})";
}

inline std::string PatientTemplate() {
    // The root and the model refer to each other: PatientControl holds the model's Animator, and
    // PatientAnimControl, next to that Animator, points back to PatientControl. At speed 3.5 the
    // 12 units from the spawn point at z = -8 to the first slot at z = 4 take about 3.4 s plus the
    // time to accelerate, which a test's waiting time must allow for.
    return R"({"template": true, "objects": [
      {"id": "root", "name": "Patient", "parent": null, "active": true, "layer": "Actor", "components": [
        {"type": "engine.NavMeshAgent", "fields": {"speed": 3.5, "acceleration": 20, "radius": 0.3}},
        {"type": "hospital.PatientControl", "fields": {"_navMeshAgent": {"ref": "root", "component": "engine.NavMeshAgent"},
          "_anim": {"ref": "model", "component": "engine.Animator"}}}]},
      {"id": "model", "name": "Model", "parent": "root", "active": true, "layer": "Actor", "components": [
        {"type": "engine.Animator", "fields": {"controller": {"asset": "anim/Patient"}}},
        {"type": "hospital.PatientAnimControl", "fields": {"_patientControl": {"ref": "root", "component": "hospital.PatientControl"}}}]}]})";
}

// The desk, its zone (gauge `gaugeTime`), its money stack, the door, the spawn point, the walkable
// floor and the patient manager; `extra` objects are added (beds, chairs, nurses), `zoneFields`
// (", ...") go to the reception zone.
inline std::string WardObjects(const std::string& extra, float gaugeTime = 1.f, const std::string& managerFields = "",
                               const std::string& zoneFields = "") {
    // The ids used here are fixed, so this text can appear only once in a scene. Like
    // `zoneFields`, `managerFields` must start with a comma, and `extra` must not.
    const std::string desk = "desk";
    // The walkable box has its top at y = 0 and covers x from -15 to 25 and z from -15 to 15. Bed
    // 3 at x = 23 and its nurse point at 24.5 still fit, but bed 4 at x = 28 would stand off the
    // floor. The desk's money zone at x = 3 and the reception zone at x = 0 leave a gap of one
    // unit between their volumes.
    return Object("nav", "Floor", "", P(0, 0, 0),
                  R"({"type": "engine.NavMeshSurface", "fields": {"walkableBoxes": [{"center": [5, -0.05, 0], "size": [40, 0.1, 30]}]}})") + "," +
           Object(desk, "Reception1", "", P(0, 0, 5),
                  R"({"type": "hospital.ReceptionDesk", "fields": {"_moneyStack": )" + Ref(desk + "Stack", "hospital.MoneyStack") +
                      R"(, "_patientQueueSlots": [)" + Ref("slot0", "engine.Transform") + "," + Ref("slot1", "engine.Transform") + "," +
                      Ref("slot2", "engine.Transform") + "]}}") + "," +
           Object("slot0", "Slot0", desk, P(0, 0, -1), "", "Reception") + "," +
           Object("slot1", "Slot1", desk, P(0, 0, -2), "", "Reception") + "," +
           Object("slot2", "Slot2", desk, P(0, 0, -3), "", "Reception") + "," +
           StackOn(desk, P(3, 0, 2)) + "," +
           Object("rz", "ReceptionZone", "", P(0, 0, 7),
                  R"({"type": "hospital.ReceptionZone", "fields": {"GAUGE_MAX_TIME": )" + std::to_string(gaugeTime) +
                      R"(, "_zoneObject": )" + Ref("rzVol") + R"(, "_zoneCollider": )" + Ref("rzVol", "hospital.ZoneCollider") +
                      R"(, "_receptionDesk": )" + Ref(desk, "hospital.ReceptionDesk") +
                      R"(, "_noMoreBedCanvas": )" + Ref("sign", "engine.ui.Canvas") + zoneFields + "}}") + "," +
           Object("sign", "NoMoreBed", "rz", P(0, 2, 0), R"({"type": "engine.ui.RectTransform"}, {"type": "engine.ui.Canvas", "fields": {}})") + "," +
           Object("rzVol", "Volume", "rz", P(0, 0, 0),
                  R"({"type": "engine.BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}}, {"type": "hospital.ZoneCollider", "fields": {}})",
                  "Zone") + "," +
           Object("door", "DoorOut", "", P(0, 0, -10), "", "DoorOut") + "," +
           Object("spawn", "SpawnPoint", "", P(0, 0, -8), "") + "," +
           Object("patients", "PatientManager", "", P(0, 0, 0),
                  R"({"type": "hospital.PatientManager", "fields": {"_spawnPoints": [)" + Ref("spawn", "engine.Transform") +
                      R"(], "_firstSpawnPoint": )" + Ref("spawn", "engine.Transform") + R"(, "_doorOut": )" + Ref("door", "engine.Transform") +
                      R"(, "_reception1": )" + Ref(desk, "hospital.ReceptionDesk") + managerFields + "}}") +
           (extra.empty() ? "" : "," + extra);
}

}  // namespace hospital::testing

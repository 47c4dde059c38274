#!/usr/bin/env python3
"""Builds content/scenes/Hospital1.json: the framework objects of tools/hospital1_base.json, then
hospital 1's floor (walls, the baked floor, the doctor, the reception, chairs, ward beds, the
multi-patient bed, nurses to hire, the HUD) and the animator controllers and materials it names.

Run from the repository root: python3 tools/gen_hospital1.py
"""
import copy
import json
import os

from scenegen import ROOT, RES, objects, obj, comp, ref, asset, looks, write_json, save_scene
import alert_parts
import floor_parts
from floor_parts import zone_volume, gauge, money_stack

# ---- Materials ---------------------------------------------------------------------------------
MATERIALS = {
    "Floor": [0.86, 0.9, 0.92], "Wall": [0.95, 0.93, 0.88], "Desk": [0.55, 0.38, 0.25], "Bed": [0.92, 0.95, 1.0],
    "Blanket": [0.45, 0.7, 0.95], "Chair": [0.3, 0.55, 0.75], "Doctor": [0.2, 0.45, 0.9], "Nurse": [0.95, 0.5, 0.7],
    "SkinA": [0.96, 0.8, 0.65], "SkinB": [0.78, 0.57, 0.4], "SkinC": [0.55, 0.38, 0.26], "Money": [0.3, 0.75, 0.35],
    "Door": [0.4, 0.3, 0.25], "Slot": [0.8, 0.8, 0.8],
}
os.makedirs(os.path.join(RES, "materials"), exist_ok=True)
for name, rgb in MATERIALS.items():
    write_json("materials/" + name, {"type": "engine.Material", "fields": {"color": rgb + [1.0], "lit": True}})
write_json("materials/ZoneMarker", {"type": "engine.Material",
                                    "fields": {"color": [1.0, 1.0, 1.0, 0.45], "lit": False, "transparent": True}})
write_json("materials/MoneyMarker", {"type": "engine.Material",
                                     "fields": {"color": [0.3, 0.9, 0.4, 0.45], "lit": False, "transparent": True}})

# ---- Animator controllers ----------------------------------------------------------------------


def param(name, kind):
    return {"name": name, "type": kind}


def state(name, length, loop=False, events=(), to=None):
    s = {"name": name, "length": length, "loop": loop, "events": [{"time": t, "functionName": f} for t, f in events]}
    if to:
        s["transitions"] = [{"to": to, "hasExitTime": True, "exitTime": 1}]
    return s


def on(param_name, to):
    return {"to": to, "conditions": [{"parameter": param_name, "mode": "If"}]}


os.makedirs(os.path.join(RES, "anim"), exist_ok=True)
# Patients: getting on and off beds and chairs ends with the events that move the road on.
write_json("anim/Patient", {"type": "engine.AnimatorController", "fields": {
    "parameters": [param("moving", "Float"), param("lyingInBed", "Float"), param("healthy", "Float"),
                   param("hasDrug", "Bool"), param("hasJar", "Bool"), param("getOnBed", "Trigger"),
                   param("getOutOfBed", "Trigger"), param("getOnChair", "Trigger"), param("getOffChair", "Trigger")],
    "layers": [{"name": "Base", "defaultState": "Walk", "states": [
        state("Walk", 1, loop=True),
        state("GetOnBed", 0.8, events=[(0.8, "FinishGetOnBed")], to="Lying"),
        state("Lying", 1, loop=True),
        state("GetOutOfBed", 0.8, events=[(0.8, "FinishGetOutOfBed")], to="Walk"),
        state("GetOnChair", 0.5, to="Sit"),
        state("Sit", 1, loop=True),
        state("GetOffChair", 0.5, events=[(0.5, "FinishGetOffChair")], to="Walk")],
        "anyStateTransitions": [on("getOnBed", "GetOnBed"), on("getOutOfBed", "GetOutOfBed"),
                                on("getOnChair", "GetOnChair"), on("getOffChair", "GetOffChair")]}]}})
# The doctor: walking on the base layer, treatments on layer 1, the boost looks on layers 3 and 4.
treatment_exit = {"to": "None", "conditions": [{"parameter": "isTreatmentFinished", "mode": "If"}]}
write_json("anim/Doctor", {"type": "engine.AnimatorController", "fields": {
    "parameters": [param("isCarryingStack", "Bool"), param("moveSpeed", "Float"), param("isTreatmentFinished", "Bool"),
                   param("basicTreatmentIndex", "Float"), param("hasBoost", "Bool"), param("hasAttachment", "Bool")],
    "layers": [
        {"name": "Base", "defaultState": "Idle", "states": [state("Idle", 1, loop=True)], "anyStateTransitions": []},
        {"name": "Treatment", "defaultState": "None", "states": [
            state("None", 1, loop=True),
            dict(state("BasicTreatment", 1.2, loop=True, events=[(0.3, "BasicWrite")]), transitions=[treatment_exit]),
            dict(state("StuckTreatment", 1.2, loop=True, events=[(0.4, "HammerBonk")]), transitions=[treatment_exit]),
            dict(state("WhiteboardTreatment", 1.5, loop=True, events=[(0.5, "BasicWrite")]), transitions=[treatment_exit])],
         "anyStateTransitions": []},
        {"name": "Carry", "defaultState": "Empty", "states": [state("Empty", 1, loop=True)], "anyStateTransitions": []},
        {"name": "BoostLook", "defaultWeight": 0, "defaultState": "Boost", "states": [state("Boost", 1, loop=True)],
         "anyStateTransitions": []},
        {"name": "NormalLook", "defaultWeight": 1, "defaultState": "Normal", "states": [state("Normal", 1, loop=True)],
         "anyStateTransitions": []}]}})
write_json("anim/Nurse", {"type": "engine.AnimatorController", "fields": {
    "parameters": [param("moveSpeed", "Float"), param("basicTreatmentIndex", "Float"), param("treatmentFinished", "Trigger")],
    "layers": [{"name": "Base", "defaultState": "Idle", "states": [
        state("Idle", 1, loop=True), state("BasicTreatment", 1.2, loop=True),
        state("StuckTreatment", 1.2, loop=True)],
        "anyStateTransitions": [on("treatmentFinished", "Idle")]}]}})
# The floor opens one second after the hospital has loaded: patients start coming.
write_json("anim/FloorOpening", {"type": "engine.AnimatorController", "fields": {
    "parameters": [], "layers": [{"name": "Base", "defaultState": "Opening", "states": [
        state("Opening", 1.0, events=[(1.0, "StartSummoningPatient")], to="Open"), state("Open", 1, loop=True)],
        "anyStateTransitions": []}]}})

# ---- Pool templates ----------------------------------------------------------------------------
write_json("templates/pool/Money", {"template": True, "objects": [
    {"id": "root", "name": "Money", "parent": None, "active": True, "layer": "Default", "tag": "Untagged",
     "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
     "components": [comp("hospital.StackObject", _objType="Money")] + looks("Box", (0.45, 0.12, 0.25), "Money")}]})
write_json("templates/pool/Arrow", {"template": True, "objects": [
    {"id": "root", "name": "Arrow", "parent": None, "active": True, "layer": "Default", "tag": "Untagged",
     "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
     "components": [comp("hospital.ArrowObject")] + looks("Cylinder", (0.35, 0.9, 0.35), "Money", offset=(0, 0.45, 0))}]})
# One patient template per ward illness: the same body and skins, each with the mark of its own
# illness (hidden once healed). Hospital 2 pools the same templates.
ILL_MARKS = {
    # A bandage round the head with a throbbing spot.
    "Headache": [("band", "Bandage", "head", (0, 0.06, 0), "Cylinder", (0.47, 0.12, 0.47), "Bed"),
                 ("spot", "Throb", "head", (0.16, 0.16, 0.1), "Sphere", (0.12, 0.12, 0.12), "Nurse")],
    # A hot-water bottle held to the belly.
    "Stomachache": [("bottle", "HotWaterBottle", "model", (0, 0.75, 0.3), "Box", (0.32, 0.36, 0.12), "Nurse")],
    # A cast on one leg and a crutch.
    "LegPain": [("cast", "Cast", "model", (0.14, 0.22, 0), "Box", (0.2, 0.44, 0.22), "Bed"),
                ("crutch", "Crutch", "model", (0.38, 0.6, 0), "Cylinder", (0.06, 1.2, 0.06), "Door")],
}
PATIENT_POOLS = []
for illness, marks in ILL_MARKS.items():
    pool_id = "Patient" + illness
    PATIENT_POOLS.append(pool_id)
    objs = [
        {"id": "root", "name": pool_id, "parent": None, "active": True, "layer": "Actor", "tag": "Untagged",
         "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
         "components": [comp("engine.NavMeshAgent", speed=2.5, acceleration=20, angularSpeed=720, radius=0.22, height=1.7),
                        comp("hospital.PatientSkinPicker", _materials=[asset("materials/SkinA"), asset("materials/SkinB"),
                                                                       asset("materials/SkinC")]),
                        comp("hospital.PatientControl", _navMeshAgent=ref("root", "engine.NavMeshAgent"),
                             _anim=ref("model", "engine.Animator"), _skinRenderers=[ref("head", "engine.Renderer")],
                             _skinPicker=ref("root", "hospital.PatientSkinPicker"),
                             _illObjects=[ref(id) for id, *_ in marks])]},
        {"id": "model", "name": "Model", "parent": "root", "active": True, "layer": "Actor", "tag": "Untagged",
         "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
         "components": [comp("engine.Animator", controller=asset("anim/Patient")),
                        comp("hospital.PatientAnimControl", _patientControl=ref("root", "hospital.PatientControl"))]
         + looks("Capsule", (0.55, 1.3, 0.55), "Blanket", offset=(0, 0.65, 0))},
        {"id": "head", "name": "Head", "parent": "model", "active": True, "layer": "Actor", "tag": "Untagged",
         "transform": {"position": [0, 1.5, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
         "components": looks("Sphere", (0.42, 0.42, 0.42), "SkinA")}]
    for id, name, parent, pos, shape, size, material in marks:
        objs.append({"id": id, "name": name, "parent": parent, "active": True, "layer": "Actor", "tag": "Untagged",
                     "transform": {"position": list(pos), "rotation": [0, 0, 0], "scale": [1, 1, 1]},
                     "components": looks(shape, size, material, shadow=False)})
    write_json("templates/pool/" + pool_id, {"template": True, "objects": objs})
    write_json("data/illnesses/" + illness, {"type": "hospital.IllnessData", "fields": {
        "Name": illness, "Type": "Pain", "Treatment": "BasicTreatment", "PoolID": pool_id}})

# ---- The scene ---------------------------------------------------------------------------------
with open(os.path.join(ROOT, "tools", "hospital1_base.json")) as f:
    base = json.load(f)["objects"]
for o in base:
    o = copy.deepcopy(o)
    if o["id"] == "camera":
        o["components"] = [comp("engine.Camera", fieldOfView=50), comp("engine.CameraBrain", defaultBlendTime=0.6)]
    if o["id"] == "pools":
        fields = o["components"][0]["fields"]
        at = [e["Object"]["asset"] for e in fields["_poolsToCreate"]].index("templates/pool/Patient")
        fields["_poolsToCreate"][at:at + 1] = [{"Object": asset("templates/pool/" + p), "Amount": 6} for p in PATIENT_POOLS]
    objects.append(o)

# Managers the floor needs.
obj("player", "PlayerManager", components=[comp("hospital.PlayerManager", _player=ref("doctor", "hospital.PlayerControl"),
                                                PlayerMoveSpeed=4.0, BasePlayerTreatmentSpeedMultiplier=1.0,
                                                NurseMoveSpeed=2.88, _maxCount=3, _testingStartMoney=0,
                                                # The floating joystick shows its background while a finger steers.
                                                _controlDetection=ref("joystickBg"))])
obj("settings", "SettingsManager", components=[comp("hospital.SettingsManager", _bgm=ref("music", "engine.AudioSource"),
                                                    _sfx=[ref("sfxMoney", "engine.AudioSource"),
                                                          ref("sfxTreatment", "engine.AudioSource"),
                                                          ref("sfxUI", "engine.AudioSource"),
                                                          ref("sfxOneShot", "engine.AudioSource")])])
clip = lambda n: asset("sounds/" + n)
obj("audio", "AudioManager", components=[comp("hospital.AudioManager",
    _moneySFXPool=[clip("money_fly"), clip("money_fly_finish"), clip("money_check_in")],
    _treatmentSFXPool=[clip("click")] * 16,
    _UISFXPool=[clip("star"), clip("unlock"), clip("click")],
    _oneshotSFXPool=[clip("treatment_finish"), clip("click"), clip("click"), clip("treatment_finish"), clip("star"),
                     clip("unlock"), clip("unlock")],
    _moneyAudioSource=ref("sfxMoney", "engine.AudioSource"), _uninterruptedAudioSource=ref("sfxOneShot", "engine.AudioSource"),
    _treatmentAudioSource=ref("sfxTreatment", "engine.AudioSource"), _UIAudioSource=ref("sfxUI", "engine.AudioSource"))])
for id, name in (("music", "Music"), ("sfxMoney", "MoneySource"), ("sfxTreatment", "TreatmentSource"),
                 ("sfxUI", "UISource"), ("sfxOneShot", "OneShotSource")):
    obj(id, name, parent="audio", components=[comp("engine.AudioSource", playOnAwake=False)])
obj("audioListener", "AudioListener", parent="camera", components=[comp("engine.AudioListener")])

floor_parts.floor()


# Reception: the desk faces the entrance; the queue runs from it toward the door; the doctor
# stands behind it.
obj("reception", "Reception1", pos=(-5, 0, 0), components=[comp("hospital.ReceptionDesk",
    _moneyStack=ref("receptionStack", "hospital.MoneyStack"),
    _patientQueueSlots=[ref("queue%d" % i, "engine.Transform") for i in range(4)])] + looks("Box", (2.4, 1.0, 0.8), "Desk", offset=(0, 0.5, 0)))
for i in range(4):
    obj("queue%d" % i, "QueueSlot%d" % i, parent="reception", pos=(0, 0, -1.2 - 1.4 * i), layer="Reception",
        components=looks("Plane", (0.6, 1, 0.6), "Slot", offset=(0, 0.01, 0), shadow=False))
money_stack("reception", (1.8, 0, 0), (2.0, 0, 1.4))
obj("receptionZone", "ReceptionZone", parent="reception", pos=(0, 0, 1.5), components=[comp("hospital.ReceptionZone",
    GAUGE_MAX_TIME=1.2, _zoneObject=ref("receptionZoneVol"), _zoneCollider=ref("receptionZoneVol", "hospital.ZoneCollider"),
    _receptionDesk=ref("reception", "hospital.ReceptionDesk"), _noMoreBedCanvas=ref("noMoreBed", "engine.ui.Canvas"),
    _receptionAI=ref("receptionAI", "hospital.ReceptionAI"), _bed2=ref("Bed2Unlock", "hospital.UnlockCameraDirect"),
    **gauge("receptionZone", 1.4))])
# The reception's own guidance arrow: shown by the unlock that opens the desk, taken down by the
# first check-in.
obj("receptionAI", "ReceptionAI", parent="reception", components=[comp("hospital.ReceptionAI",
    _zoneTransform=ref("receptionZone", "engine.Transform"))])
zone_volume("receptionZoneVol", "receptionZone", 1.8)
obj("noMoreBed", "NoMoreBedSign", parent="receptionZone", pos=(0, 2.5, 0), components=[
    comp("engine.ui.RectTransform"), comp("engine.ui.Canvas", sortingOrder=1)])

# Waiting chairs along the west wall.
for i in range(6):
    obj("chair%d" % i, "Chair%d" % (i + 1), pos=(-9.6, 0, -4.5 + 1.3 * i), rot=(0, 90, 0),
        components=[comp("hospital.Chair", _patientSitPos=ref("chair%dSit" % i, "engine.Transform"))]
        + looks("Box", (0.7, 0.5, 0.7), "Chair", offset=(0, 0.25, 0)))
    obj("chair%dSit" % i, "SitPos", parent="chair%d" % i, pos=(0, 0, 0.8), layer="Chair")

# Ward beds along the north wall; their zones in front, money zones beside.
beds = []
for i in range(4):
    bed = "bed%d" % i
    beds.append(bed)
    x = -4.5 + 3.2 * i
    obj(bed, "Bed%d" % (i + 1), pos=(x, 0, 10.5), components=[comp("hospital.Bed",
        _moneyStack=ref(bed + "Stack", "hospital.MoneyStack"), _patientStart=ref(bed + "Start", "engine.Transform"),
        _nurseAIPos=ref(bed + "Nurse", "engine.Transform"), _bedZone=ref(bed + "Zone", "hospital.BedZone"),
        _paymentMultiplier=1.0)] + looks("Box", (1.1, 0.6, 2.1), "Bed", offset=(0, 0.3, 0)))
    obj(bed + "Start", "PatientStart", parent=bed, pos=(0, 0, 0), layer="Bed")
    obj(bed + "Nurse", "NurseAIPos", parent=bed, pos=(-1.0, 0, -0.6), layer="Bed")
    obj(bed + "Zone", "BedZone", parent=bed, pos=(0.2, 0, -2.0), components=[comp("hospital.BedZone",
        GAUGE_MAX_TIME=3.0, _zoneObject=ref(bed + "ZoneVol"), _zoneCollider=ref(bed + "ZoneVol", "hospital.ZoneCollider"),
        _bed=ref(bed, "hospital.Bed"), **gauge(bed + "Zone", 1.1))])
    zone_volume(bed + "ZoneVol", bed + "Zone", 1.4, tag="BedZone")
    money_stack(bed, (1.1, 0, -0.4), (1.35, 0, -2.0))

# The multi-patient bed on the east side: a group of three at a time.
obj("bedGroup", "BedMultiple1", pos=(8.5, 0, 3), components=[comp("hospital.BedMultiple",
    _moneyStack=ref("bedGroupStack", "hospital.MoneyStack"), _patientStart=ref("bedGroupStart", "engine.Transform"),
    _nurseAIPos=ref("bedGroupNurse", "engine.Transform"), _bedZone=ref("bedGroupZone", "hospital.BedZone"),
    _bedMultipleZone=ref("bedGroupZone", "hospital.BedMultipleZone"), _maxPatientCount=3, _patientStartArea=0.8,
    _patientCountMultiplier=2.5)] + looks("Box", (2.2, 0.5, 3.0), "Bed", offset=(0, 0.25, 0)))
obj("bedGroupStart", "PatientStart", parent="bedGroup", pos=(0, 0, 0), layer="BedMultiple")
obj("bedGroupNurse", "NurseAIPos", parent="bedGroup", pos=(-1.8, 0, 1.2), layer="Bed")
obj("bedGroupZone", "BedZone", parent="bedGroup", pos=(-2.2, 0, 0), components=[comp("hospital.BedMultipleZone",
    GAUGE_MAX_TIME=4.0, _zoneObject=ref("bedGroupZoneVol"), _zoneCollider=ref("bedGroupZoneVol", "hospital.ZoneCollider"),
    _bed=ref("bedGroup", "hospital.Bed"), _bedMultiple=ref("bedGroup", "hospital.BedMultiple"), **gauge("bedGroupZone", 1.1))])
zone_volume("bedGroupZoneVol", "bedGroupZone", 1.4, tag="BedZone")
money_stack("bedGroup", (0, 0, -2.2), (-0.2, 0, -3.5))

# Nurses to hire: inactive until the doctor's office brings them in.
NURSES = 4
obj("office", "DoctorOffice", pos=(9, 0, 11), components=[comp("hospital.DoctorOffice",
    spawnStaffPos=[ref("nurseSpawn%d" % i, "engine.Transform") for i in range(NURSES)],
    listNurses=[ref("nurse%d" % i) for i in range(NURSES)], curLvStaffAmount=asset("data/upgrades/StaffAmountLevel"),
    staffAmountData=asset("data/upgrades/StaffAmountTable"))])
for i in range(NURSES):
    obj("nurseSpawn%d" % i, "NurseSpawn%d" % (i + 1), parent="office", pos=(-1.0 * i, 0, 0), layer="NurseStartPos")
    nurse = "nurse%d" % i
    obj(nurse, "Nurse%d" % (i + 1), pos=(9 - i, 0, 11), layer="Actor", active=False, components=[
        comp("engine.NavMeshAgent", speed=2.88, acceleration=12, angularSpeed=720, radius=0.3, height=1.7),
        comp("engine.Animator", controller=asset("anim/Nurse")),
        comp("hospital.NurseAIAnimControl"),
        comp("hospital.NurseAIControl", _agent=ref(nurse, "engine.NavMeshAgent"), _anim=ref(nurse, "engine.Animator"),
             _nurseAIAnimControl=ref(nurse, "hospital.NurseAIAnimControl"), _treatmentSpeed=0.8)]
        + looks("Capsule", (0.5, 1.6, 0.5), "Nurse", offset=(0, 0.8, 0)))
    # Hospital 1 sells no nurse levels of its own.
    alert_parts.nurse_upgrade(nurse)

# The doctor, steered by the joystick.
obj("doctor", "Doctor", pos=(-1.5, 0, 3.5), layer="Doctor", tag="Player", components=[
    comp("engine.Rigidbody", isKinematic=False, constraints="FreezeRotation"),
    comp("engine.CapsuleCollider", radius=0.35, height=1.8, center=[0, 0.9, 0]),
    comp("engine.Animator", controller=asset("anim/Doctor")),
    comp("hospital.PlayerAnimControl"),
    comp("hospital.PlayerControl", _joystick=ref("joystick", "engine.Joystick"),
         _stackSlot=ref("doctorStack", "engine.Transform"), _stackSlotCursor=ref("doctorStackCursor", "engine.Transform"),
         _attachSlot=ref("doctorAttach", "engine.Transform"))] + looks("Capsule", (0.6, 1.8, 0.6), "Doctor", offset=(0, 0.9, 0)))
obj("doctorStack", "StackSlot", parent="doctor", pos=(0, 1.0, -0.45))
obj("doctorStackCursor", "Cursor", parent="doctorStack")
obj("doctorAttach", "AttachSlot", parent="doctor", pos=(0, 0, 1.2))

# The patient flow: the opening cue starts the patients a second after the hospital loads.
obj("patients", "PatientManager", components=[
    comp("engine.Animator", controller=asset("anim/FloorOpening")),
    comp("hospital.PatientManager", _spawnPoints=[ref("spawn0", "engine.Transform"), ref("spawn1", "engine.Transform")],
         _firstSpawnPoint=ref("spawnFirst", "engine.Transform"), _doorOut=ref("door", "engine.Transform"),
         _reception1=ref("reception", "hospital.ReceptionDesk"), _bedMultiple=ref("bedGroup", "hospital.BedMultiple"),
         _spawnPointsOnLevelChanged=[ref("reentry%d" % i, "engine.Transform") for i in range(4)])])

# The camera rig: the main camera follows the doctor; free and tour cameras carry the shots.
def vcam(id, name, priority, follow=None):
    fields = {"priority": priority, "fieldOfView": 50,
              "followBody": {"followOffset": [0, 0, 0], "cameraDistance": 15.5}}
    if follow:
        fields["follow"] = ref(follow, "engine.Transform")
    obj(id, name, parent="cameras", pos=(0, 12, -10), rot=(50, 0, 0), components=[comp("engine.VirtualCamera", **fields)])


obj("cameras", "CameraManager", components=[comp("hospital.CameraManager", _cam=ref("camera", "engine.Camera"),
    _mainCam=ref("cmMain", "engine.VirtualCamera"),
    _openGameCams=[ref("cmTour%d" % i, "engine.VirtualCamera") for i in range(2)],
    _firstNurseCam=ref("cmNurse", "engine.VirtualCamera"),
    _freeCams=[ref("cmFree%d" % i, "engine.VirtualCamera") for i in range(3)])])
vcam("cmMain", "CM Main", 10, follow="doctor")
for i in range(2):
    vcam("cmTour%d" % i, "CM Tour%d" % i, 1)
for i in range(3):
    vcam("cmFree%d" % i, "CM Free%d" % i, 1)
vcam("cmNurse", "CM FirstNurse", 1, follow="office")
alert_parts.alert_camera()
# Drag-to-pan over the floor's extent; off in play, where a drag steers the doctor.
objects[[o["id"] for o in objects].index("cameras")]["components"].append(
    comp("hospital.CameraMove", minPosition=[-9, -6], maxPosition=[9, 10], dragSpeed=2.0, moveCamera=False))
obj("arrows", "ArrowManager", components=[comp("hospital.ArrowManager")])
# HUD: the joystick over the whole screen and the event system that feeds it.
obj("events", "EventSystem", components=[comp("engine.ui.EventSystem")])
obj("joystick", "Joystick", parent="canvas", layer="UI", components=[
    comp("engine.ui.RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
    comp("engine.ui.Image", color=[1, 1, 1, 0]),
    comp("engine.Joystick", joystickType="Floating", handleRange=1.0, deadZone=0.0,
         background=ref("joystickBg", "engine.ui.RectTransform"), handle=ref("joystickHandle", "engine.ui.RectTransform"))])
obj("joystickBg", "Background", parent="joystick", layer="UI", components=[
    comp("engine.ui.RectTransform", anchorMin=[0.5, 0.2], anchorMax=[0.5, 0.2], sizeDelta=[260, 260]),
    comp("engine.ui.Image", color=[1, 1, 1, 0.35])])
obj("joystickHandle", "Handle", parent="joystickBg", layer="UI", components=[
    comp("engine.ui.RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[110, 110]),
    comp("engine.ui.Image", color=[1, 1, 1, 0.8])])

alert_parts.hud()

# Settings: a button on the HUD opens the panel with the three switches and a close button.
obj("settingsButton", "SettingsButton", parent="canvas", layer="UI", components=[
    comp("engine.ui.RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[120, 120], anchoredPosition=[-90, -90]),
    comp("engine.ui.Image", color=[1, 1, 1, 0.9]),
    comp("engine.ui.Button", onClick=[{"target": ref("settingsPanel"), "method": "SetActive", "arg": True}]),
    comp("hospital.ButtonAnimation")])
obj("settingsPanel", "SettingsPanel", parent="canvas", layer="UI", active=False, components=[
    comp("engine.ui.RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[800, 900]),
    comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.95]),
    comp("hospital.SettingsPanelControl")])
for i, (kind, label) in enumerate(((0, "Music"), (1, "Sound"), (2, "Haptic"))):
    sw = "switch" + label
    obj(sw, label + "Switch", parent="settingsPanel", layer="UI", components=[
        comp("engine.ui.RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[240, 100],
             anchoredPosition=[120, 250 - 200 * i]),
        comp("engine.ui.Image", color=[0.3, 0.8, 0.4, 1]),
        comp("engine.ui.Button", onClick=[{"target": ref(sw, "hospital.SettingsToggle"), "method": "ToggleButton"}]),
        comp("hospital.SettingsToggle", _toggleType=kind, _bar=ref(sw, "engine.ui.Image"),
             _circle=ref(sw + "Knob", "engine.ui.RectTransform"), _onColor=[0.3, 0.8, 0.4, 1], _offColor=[0.6, 0.6, 0.6, 1],
             _onText=ref(sw + "On"), _offText=ref(sw + "Off"))])
    obj(sw + "Knob", "Knob", parent=sw, layer="UI", components=[
        comp("engine.ui.RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[90, 90], anchoredPosition=[60, 0]),
        comp("engine.ui.Image", color=[1, 1, 1, 1])])
    for state, shown in (("On", True), ("Off", False)):
        obj(sw + state, state, parent=sw, layer="UI", active=shown, components=[
            comp("engine.ui.RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[120, 60]),
            comp("engine.ui.Text", text=state.upper(), fontSize=36)])
    obj(sw + "Label", label, parent="settingsPanel", layer="UI", components=[
        comp("engine.ui.RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[300, 80],
             anchoredPosition=[-180, 250 - 200 * i]),
        comp("engine.ui.Text", text=label, fontSize=44)])
obj("settingsClose", "Close", parent="settingsPanel", layer="UI", components=[
    comp("engine.ui.RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[260, 100], anchoredPosition=[0, 90]),
    comp("engine.ui.Image", color=[0.9, 0.4, 0.4, 1]),
    comp("engine.ui.Button", onClick=[{"target": ref("settingsPanel", "hospital.SettingsPanelControl"), "method": "TurnOffPanel"}]),
    comp("hospital.ButtonAnimation")])

# Shared values the office reads.
# Saved like the other upgrade levels, so hired nurses come back on the next start.
write_json("data/upgrades/StaffAmountLevel", {"type": "engine.data.IntVariable",
                                              "fields": {"guid": "upgrade_staff_amount_level", "saved": True, "value": 0}})
write_json("data/upgrades/StaffAmountTable", {"type": "hospital.ScriptableListInt", "fields": {"value": {"list": list(range(NURSES + 1))}}})

# The emergency wing and the pharmacy.
import hospital1_wing  # noqa: E402
hospital1_wing.build_hospital1(beds)

# Progression: the starting money, the unlock pads in buying order and their managers.
import hospital1_unlocks  # noqa: E402
hospital1_unlocks.build(objects)

# The desk's pad hands the guidance on: its own arrow comes down and the reception zone's goes up
# until the first check-in.
for o in objects:
    if o["id"] == "ReceptionUnlockPad":
        o["components"][0]["fields"]["_unlockActions"] += [
            {"target": ref("arrows", "hospital.ArrowManager"), "method": "RemoveCurrentArrow"},
            {"target": ref("receptionAI", "hospital.ReceptionAI"), "method": "DisplayOnboarding"}]

save_scene("Hospital1")

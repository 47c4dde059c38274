#!/usr/bin/env python3
"""Builds content/scenes/Hospital2.json: the general hospital. The framework objects of
tools/hospital1_base.json set for hospital 2, its ward (reception, chairs, five ward beds, the
multi-patient bed, nurses to hire, the doctor, the HUD), its operating room of emergency-room beds
for the surgery patients that come through the reception, the emergency room with its ambulance,
and the pharmacy. It opens from an empty floor: its starting money, then unlock pads in buying
order, the pharmacy's and the operating room's after the ward's. Its preference keys carry the
prefix 2.

It shares the assets and templates of hospital 1 (gen_hospital1.py writes those of the ward; this
script rewrites the emergency and pharmacy ones, which are the same).

Run from the repository root: python3 tools/gen_hospital2.py
"""
import copy
import json
import os

import alert_parts
import hospital1_wing as wing
import progress_parts
import unlock_pads
import wing_unlocks
from scenegen import ROOT, RES, objects, obj, comp, ref, asset, looks, write_json, save_scene
import floor_parts
from floor_parts import zone_volume, gauge, money_stack

# The ward patients of hospital 1's templates, and the jar patient of the plain template.
PATIENT_POOLS = ["PatientStomachache", "PatientHeadache", "PatientLegPain"]

# Hospital 2's own upgrade levels (a level bought in hospital 1 does not carry over), saved under
# its prefix; the rows' values are hospital 1's.
UPGRADE_LEVELS = ("Hospital2PlayerSpeedLevel", "Hospital2PlayerTreatmentLevel", "Hospital2StaffSpeedLevel",
                  "Hospital2StaffTreatmentLevel", "Hospital2StaffAmountLevel")
for name in UPGRADE_LEVELS:
    write_json("data/upgrades/" + name, {"type": "engine.data.IntVariable",
                                         "fields": {"guid": "2" + name[len("Hospital2"):], "saved": True, "value": 0}})

# ---- The scene ---------------------------------------------------------------------------------
with open(os.path.join(ROOT, "tools", "hospital1_base.json")) as f:
    base = json.load(f)["objects"]
for o in base:
    o = copy.deepcopy(o)
    if o["id"] == "level":
        f = o["components"][0]["fields"]
        f["_currentLevelData"] = asset("data/levels/Hospital2")
        f["_mapLevelData"] = asset("data/levels/Hospital2")
    if o["id"] == "pools":
        o["components"][0]["fields"]["_levelPatientData"] = asset("data/patients/Hospital2Patients")
    if o["id"] == "money":
        o["components"][0]["fields"]["_moneyData"] = asset("data/money/Hospital2Money")
    if o["id"] == "upgrades":
        o["components"][0]["fields"].update({row: asset("data/upgrades/" + level)
                                             for row, level in zip(progress_parts.LEVEL_ROWS[:4], UPGRADE_LEVELS[:4])})
    if o["id"] == "camera":
        o["components"] = [comp("engine.Camera", fieldOfView=50), comp("engine.CameraBrain", defaultBlendTime=0.6)]
    if o["id"] == "pools":
        fields = o["components"][0]["fields"]
        at = [e["Object"]["asset"] for e in fields["_poolsToCreate"]].index("templates/pool/Patient")
        fields["_poolsToCreate"][at:at + 1] = [{"Object": asset("templates/pool/" + p), "Amount": 6}
                                               for p in PATIENT_POOLS + ["Patient"]]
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

floor_parts.floor(sun=False)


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
    _receptionAI=ref("receptionAI", "hospital.ReceptionAI"), **gauge("receptionZone", 1.4))])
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
for i in range(5):
    bed = "bed%d" % i
    beds.append(bed)
    x = -8.2 + 3.2 * i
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
    listNurses=[ref("nurse%d" % i) for i in range(NURSES)], curLvStaffAmount=asset("data/upgrades/" + UPGRADE_LEVELS[4]),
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
    # Like hospital 1, hospital 2 sells no nurse levels of its own.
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

# The patient flow: the reception's pad starts the patients; the operating room's lets surgery
# patients come among them.
obj("patients", "PatientManager", components=[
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
write_json("data/upgrades/StaffAmountTable", {"type": "hospital.ScriptableListInt", "fields": {"value": {"list": list(range(NURSES + 1))}}})

# The operating room (whose beds also take the ambulance's patients), its emergency nurses and its
# assistants, the ambulance and the pharmacy; each on its pads, the wing behind a gate until then.
or_beds = wing.build_wing(beds, "ORBed", opening=None, assistants=True, nurse_price=1800)
wing_unlocks.close_pharmacy()
wing_unlocks.er_gate()
wing_unlocks.pharmacy_opener()
# Two pads upgrade the pharmacy once it is open, at twice hospital 1's prices.
PHARMACY_UPGRADES = [1800, 3600]
pharmacy_upgrade_pads = wing_unlocks.pharmacy_upgrades(PHARMACY_UPGRADES, (10.2, 0, -6.3))
# The assistants work along with each operating bed's treatment: a zone on the bed's own volume
# starts them while a nurse stands at the bed or the doctor treats there. Their poses change at
# the end of each loop.
write_json("anim/SurgeryAssistant", {"type": "engine.AnimatorController", "fields": {
    "parameters": [wing.param("treatmentAnim", "Float"), wing.param("idleAnim", "Float"),
                   wing.param("treatmentFinished", "Trigger")],
    "layers": [{"name": "Base", "defaultState": "Idle", "states": [
        wing.state("Idle", 2.0, loop=True, events=[(2.0, "SwitchIdleAnimation")]),
        wing.state("SurgeryTreatment", 1.2, loop=True, events=[(1.2, "SwitchTreatmentAnimation")])],
        "anyStateTransitions": [wing.on("treatmentFinished", "Idle")]}]}})
for bed in or_beds:
    for o in objects:
        if o["id"] == bed + "Assistant":
            for c in o["components"]:
                if c["type"] == "engine.Animator":
                    c["fields"]["controller"] = asset("anim/SurgeryAssistant")
    vol = bed + "ZoneVol"
    obj(bed + "AssistantZone", "AssistantZone", parent=bed, components=[comp(
        "hospital.ExtraNurseZone", _zoneObject=ref(vol), _zoneCollider=ref(vol, "hospital.ZoneCollider"),
        _bed=ref(bed, "hospital.Bed"), _nurses=[ref(bed + "Assistant", "hospital.NurseExtraControl")])])

# ---- The progression: the starting money, then the pads in buying order ------------------------
# (unlock, what it shows, price, stars, drain seconds, rewarded placement, free, where the pad lies).
# Hospital 2 pays about twice what hospital 1 does (its bills and its starting money), so its pads
# ask about twice as much, and its fifth ward bed comes before the multi-patient bed. The pharmacy
# opens once the ward is going; the operating room after it, its nurses between its second and
# third beds. Each operating bed's assistant comes with the bed.
ORDER = [
    ("ReceptionUnlock", ["reception"], 0, 1, 2.0, 0, True, (-7.6, 0, 2.0)),
    ("Bed1Unlock", ["bed0"], 100, 2, 1.5, 21, False, (-9.1, 0, 6.6)),
    ("ChairsUnlock", ["chair%d" % i for i in range(6)], 200, 1, 1.5, 18, False, (-7.6, 0, -2.0)),
    ("Bed2Unlock", ["bed1"], 350, 2, 2.0, 23, False, (-5.9, 0, 6.6)),
    ("Bed3Unlock", ["bed2"], 600, 2, 2.0, 25, False, (-2.7, 0, 6.6)),
    ("OfficeUnlock", ["office", "treeButton"], 900, 3, 2.5, 40, False, (7.8, 0, 8.6)),
    ("Bed4Unlock", ["bed3"], 1200, 2, 2.5, 27, False, (0.5, 0, 6.6)),
    ("Bed5Unlock", ["bed4"], 1600, 2, 2.5, 29, False, (3.7, 0, 6.6)),
    ("PharmacyUnlock", wing_unlocks.PHARMACY, 2000, 3, 2.5, 38, False, (7.0, 0, -4.3)),
    ("BedMultiple1Unlock", ["bedGroup"], 2400, 3, 3.0, 3, False, (4.6, 0, 3.0)),
    ("PharmacyAIUnlock", ["pharmacyAttendant"], 2800, 2, 3.0, 16, False, (8.7, 0, -3.9)),
    ("ERUnlock", ["erBed0", "erBed0Assistant", "ambulanceNurse"], 3200, 3, 3.0, 2, False, (10.2, 0, 5.2)),
    ("ERBed2Unlock", ["erBed1", "erBed1Assistant"], 3600, 2, 3.0, 2, False, (18.1, 0, 5.0)),
    ("ERNursesUnlock", ["erNurses"], 4000, 3, 3.0, 40, False, (15.0, 0, 1.5)),
    ("ERBed3Unlock", ["erBed2", "erBed2Assistant"], 4400, 2, 3.0, 2, False, (21.7, 0, 5.0)),
    # Last: the map zone, from which hospital 1 can be opened again.
    ("MapUnlock", ["mapZone"], 5000, 3, 3.0, 15, False, (-2.4, 0, -3.5)),
]
# What a pad hides once bought, and what it does besides showing what it sells.
DISABLES = {"ERUnlock": ["erGate"]}
ACTIONS = {
    "ReceptionUnlock": [{"target": ref("patients", "hospital.PatientManager"), "method": "StartSummoningPatient"}],
    # The ambulance's first call and the first surgery patient both wait for the operating room.
    "ERUnlock": [{"target": ref("erManager", "hospital.ERManager"), "method": "UnlockER"},
                 {"target": ref("patients", "hospital.PatientManager"), "method": "EnableSurgery"}],
    "OfficeUnlock": [{"target": ref("tree", "hospital.UpgradeTreeManager"), "method": "EnableUpgradeTreeFeature"}],
    "MapUnlock": [{"target": ref("mapButtonUnlock", "hospital.MapButtonUnlock"), "method": "UnlockMap"}],
}
LATE = {"PharmacyUnlock": [wing_unlocks.drug_room_onboarding()]}
progress_parts.map_zone((0, 0, -3.5))
progress_parts.map_button_unlock()
sold = {x for u in ORDER for x in u[1]}
for o in objects:
    if o["id"] in sold:
        o["active"] = False
for i, (unlock, sells, price, stars, drain, placement, free, at) in enumerate(ORDER):
    nexts = [ORDER[i + 1][0]] if i + 1 < len(ORDER) else []
    unlock_pads.pad(unlock, unlock, at, price, stars, drain, placement, sells, actions=ACTIONS.get(unlock, ()),
                    next_unlocks=nexts, free=free, bed_sfx=unlock.startswith("Bed"), full_disabled=DISABLES.get(unlock, ()),
                    late=LATE.get(unlock, ()))
unlock_pads.unlock_data(2, [u[2] for u in ORDER], PHARMACY_UPGRADES)

unlock_pads.start_money((-1.0, 0, 1.5))

# ---- The ward's upgrade, the star bar, the upgrade rooms, the upgrade tree and the ad offers -----
# The ward's upgrade opens at star level 3 (a sign shows where from level 2); each level raises what
# the ward's beds pay, at twice hospital 1's prices.
WARD_LEVELS = [{"price": 0, "listOptions": [{"income": 1.0}]},
               {"price": 2400, "listOptions": [{"income": 1.25}, {"income": 1.5}]},
               {"price": 5000, "listOptions": [{"income": 1.5}, {"income": 2.0}]}]
WARD_UPGRADE_AT = (-7.4, 0, 4.6)
WARD_UPGRADE_STAR_LEVEL = 3
ward = progress_parts.ward_upgrade(2, WARD_LEVELS, beds, WARD_UPGRADE_AT, (-9.8, 0, 1.8), zone_number=WARD_UPGRADE_STAR_LEVEL)
progress_parts.locked_sign("wardUpgradeSign", WARD_UPGRADE_AT, WARD_UPGRADE_STAR_LEVEL - 1)
# Star levels begin at these counts; their rewards are twice hospital 1's (a watched video x2).
STAR_REQUIRED = [0, 4, 9, 16, 24, 34]
STAR_REWARD = [0, 200, 500, 1000, 2000, 4000]
# Upgrade rows: entry n is the price of level n (-1 ends the row), twice hospital 1's.
PRICES = {"PlayerSpeedPrice": [0, 240, 600, 1200, 2000, 3200, -1], "PlayerTreatmentPrice": [0, 300, 700, 1400, 2400, 3600, -1],
          "StaffSpeedPrice": [0, 400, 900, 1600, 2600, 4000, -1], "StaffTreatmentPrice": [0, 400, 900, 1600, 2600, 4000, -1],
          "StaffEmployPrice": [0, 300, 800, -1]}
# Hospital 1's nodes, then dearer ones of its own.
TREE = progress_parts.TREE + [("TreatmentSpeed", 0.15, 6000), ("MoveSpeed", 0.1, 8000), ("Income", 0.2, 10000),
                              ("TreatmentSpeed", 0.2, 13000)]

unlocks = [u[0] for u in ORDER]
obj("progression", "Progression", components=[
    comp("hospital.ZoneManager"),
    comp("hospital.UnlockManager", _mainUnlockData=asset("data/unlocks/Hospital2MainPrices"),
         _mainUnlockZones=[ref(u + "Pad", "hospital.UnlockZone") for u in unlocks],
         _pharmacyUnlockData=asset("data/unlocks/Hospital2PharmacyPrices"),
         _pharmacyUnlockZones=[ref(p, "hospital.UnlockZone") for p in pharmacy_upgrade_pads]),
    # The medicine nurse's unlock, revealed by the refills, is restored and toured like the others.
    comp("hospital.ProgressionManager", _beginMoneyStack=ref("startMoney"),
         _unlockChecks=[ref(u, "hospital.UnlockCheck") for u in unlocks + ["pharmacyMedNurseUnlock"] + ward],
         _mainProgress=asset("data/unlocks/Hospital2MainProgress"),
         _subProgress=asset("data/unlocks/Hospital2SubProgress")),
    comp("hospital.AdController")])

progress_parts.star_data(2, STAR_REQUIRED, STAR_REWARD)
progress_parts.upgrade_data(2, PRICES, UPGRADE_LEVELS)
progress_parts.tree_data("Hospital2UpgradeTree", TREE)
progress_parts.star_bar(2, unlock_zones=[ward[0]], locked_zones=["wardUpgradeSign"])
# The screen's data is by hospital number: hospital 2 reads its second entries. The pads lie apart,
# off the doctor's ways from the office's pad to the beds and into the operating room; the
# doctor's stands north of the office's pad, so finishing that one never opens his screen.
progress_parts.upgrade_rooms([1, 2], pad_at=((-2.6, 0, -0.6), (1.2, 0, -2.0)))
progress_parts.upgrade_tree("Hospital2UpgradeTree", len(TREE))
# The pop-ups' area lies in the middle of the floor, clear of the pads along the beds and of the
# multi-patient bed's; the offers and the bottom banner come with the second bed.
progress_parts.ad_offers((-1.25, 0, 4.6), (8.5, 1.2), "bed1", banner_parent="bed1")

save_scene("Hospital2")

"""Hospital 1's emergency wing and pharmacy, and the pieces both hospitals build them from.

gen_hospital1.py calls build_hospital1() once its main road stands; gen_hospital2.py builds its
own floor from the same pieces (emergency beds, ambulance road, pharmacy, nurses, templates).
Everything is appended to scenegen's object list.
"""
import json
import os

import unlock_pads
import wing_unlocks
from scenegen import RES, objects, obj, comp, ref, asset, looks, write_json

T = "engine.Transform"

MATERIALS = {
    "Ambulance": [0.95, 0.95, 0.95], "Siren": [0.9, 0.15, 0.15], "Stretcher": [0.7, 0.75, 0.8], "ERBed": [0.85, 0.92, 0.9],
    "Cleaner": [0.35, 0.35, 0.4], "BodyBag": [0.15, 0.15, 0.18], "Shelf": [0.6, 0.45, 0.3], "Medicine": [0.95, 0.85, 0.3],
    "MedBox": [0.95, 0.3, 0.3], "Counter": [0.45, 0.6, 0.7], "Outline": [1.0, 0.3, 0.2], "Dead": [0.5, 0.5, 0.55],
    "Healed": [0.5, 0.9, 0.6], "ERTreated": [0.95, 0.95, 0.7], "Ice": [0.7, 0.9, 1.0], "Toilet": [0.98, 0.98, 0.98],
    "Skeleton": [0.95, 0.95, 0.85], "Baby": [1.0, 0.8, 0.75], "Feature": [0.95, 0.6, 0.6], "Road": [0.3, 0.3, 0.32],
}


def param(name, kind):
    return {"name": name, "type": kind}


def state(name, length, loop=False, events=(), to=None, transitions=()):
    s = {"name": name, "length": length, "loop": loop, "events": [{"time": t, "functionName": f} for t, f in events]}
    tr = list(transitions)
    if to:
        tr.append({"to": to, "hasExitTime": True, "exitTime": 1})
    if tr:
        s["transitions"] = tr
    return s


def on(param_name, to, self_ok=True):
    t = {"to": to, "conditions": [{"parameter": param_name, "mode": "If"}]}
    if not self_ok:
        t["canTransitionToSelf"] = False
    return t


def write_shared_assets():
    """Materials, animator controllers and pool templates of the emergency room and the pharmacy."""
    for name, rgb in MATERIALS.items():
        write_json("materials/" + name, {"type": "engine.Material", "fields": {"color": rgb + [1.0], "lit": True}})
    # Emergency patients: the stretcher get-on, the roll onto a bed, dying on it, and the ward road.
    write_json("anim/PatientER", {"type": "engine.AnimatorController", "fields": {
        "parameters": [param(p, k) for p, k in (
            ("moving", "Float"), ("lyingInBed", "Float"), ("healthy", "Float"), ("hasDrug", "Bool"), ("hasJar", "Bool"),
            ("getOnBedSpeedUp", "Bool"), ("isDead", "Bool"), ("electrified", "Float"), ("isFrozen", "Float"),
            ("isStuck", "Float"), ("getOnBed", "Trigger"), ("getOutOfBed", "Trigger"), ("getOnChair", "Trigger"),
            ("getOffChair", "Trigger"))],
        "layers": [{"name": "Base", "defaultState": "Walk", "states": [
            state("Walk", 1, loop=True),
            state("GetOnBed", 0.8, events=[(0.8, "FinishGetOnBed")], to="Lying"),
            state("Lying", 1, loop=True, transitions=[on("isDead", "Dying")]),
            state("PatientRollOnBed", 0.6, events=[(0.6, "FinishRollOnBed")], to="Lying"),
            state("Dying", 1.2, events=[(0.4, "TurnToDead"), (1.2, "FinishDying")], to="Dead"),
            state("Dead", 1, loop=True),
            state("GetOutOfBed", 0.8, events=[(0.8, "FinishGetOutOfBed")], to="Walk"),
            state("GetOnChair", 0.5, to="Sit"),
            state("Sit", 1, loop=True),
            state("GetOffChair", 0.5, events=[(0.5, "FinishGetOffChair")], to="Walk")],
            "anyStateTransitions": [on("getOnBed", "GetOnBed"), on("getOutOfBed", "GetOutOfBed"),
                                    on("getOnChair", "GetOnChair"), on("getOffChair", "GetOffChair")]}]}})
    # Nurses that push wheeled beds or carry boxes.
    write_json("anim/NurseER", {"type": "engine.AnimatorController", "fields": {
        "parameters": [param("moveSpeed", "Float"), param("moving", "Float"), param("basicTreatmentIndex", "Float"),
                       param("hasAttachment", "Bool"), param("isCarryingStack", "Bool"), param("treatmentFinished", "Trigger")],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            state("Idle", 1, loop=True), state("BasicTreatment", 1.2, loop=True), state("StuckTreatment", 1.2, loop=True),
            state("ERTreatment", 1.2, loop=True), state("SurgeryTreatment", 1.2, loop=True)],
            "anyStateTransitions": [on("treatmentFinished", "Idle")]}]}})
    add_doctor_treatments()
    # The wheeled top rolls home in 1.2 s and says so.
    write_json("anim/AttachBed", {"type": "engine.AnimatorController", "fields": {
        "parameters": [], "layers": [{"name": "Base", "defaultState": "Home", "states": [
            state("Home", 1, loop=True), state("Return", 1.2, events=[(1.2, "ReturnBed")], to="Home")],
            "anyStateTransitions": []}]}})
    write_json("anim/Cleaner", {"type": "engine.AnimatorController", "fields": {
        "parameters": [param("moving", "Float")],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [state("Idle", 1, loop=True)], "anyStateTransitions": []}]}})

    write_json("templates/pool/Ambulance", {"template": True, "objects": [
        o("root", "Ambulance", None, components=[comp("hospital.AmbulanceControl", MAX_SPEED=14.0, _acceleration=7.0)]
          + looks("Box", (2.0, 2.0, 4.4), "Ambulance", offset=(0, 1.1, 0))),
        o("siren", "Siren", "root", pos=(0, 2.2, 0.8), components=looks("Box", (1.2, 0.25, 0.4), "Siren", shadow=False))]})
    write_json("templates/pool/CorpseCleaner", {"template": True, "objects": [
        o("root", "CorpseCleaner", None, layer="Actor", components=[
            comp("engine.NavMeshAgent", speed=3.0, acceleration=14, angularSpeed=720, radius=0.3, height=1.7),
            comp("engine.Animator", controller=asset("anim/Cleaner")),
            comp("hospital.CorpseCleanerControl", _navMeshAgent=ref("root", "engine.NavMeshAgent"),
                 _anim=ref("root", "engine.Animator"), _corpsePos=ref("stretcherTop", T), _nurseStarVFX=ref("star", "engine.ParticleSystem"))]
          + looks("Capsule", (0.5, 1.6, 0.5), "Cleaner", offset=(0, 0.8, 0))),
        o("stretcher", "Stretcher", "root", pos=(0, 0, 1.1), components=looks("Box", (0.8, 0.5, 1.9), "Stretcher", offset=(0, 0.25, 0))),
        o("stretcherTop", "CorpsePos", "stretcher", pos=(0, 0.55, 0)),
        o("star", "StarVFX", "root", pos=(0, 2, 0), components=[comp("engine.ParticleSystem", playOnAwake=False)])]})
    write_json("templates/pool/MedBox", {"template": True, "objects": [
        o("root", "MedBox", None, components=[comp("hospital.StackObject", _objType="Medicine")]
          + looks("Box", (0.45, 0.35, 0.35), "MedBox"))]})
    for kind in PATIENT_KINDS:
        write_json("templates/pool/" + kind[0], patient_template(*kind))


def add_doctor_treatments():
    """The doctor's treatment layer learns the emergency, surgery and corpse-clearing treatments."""
    path = os.path.join(RES, "anim", "Doctor.json")
    with open(path) as f:
        doctor = json.load(f)
    layer = next(l for l in doctor["fields"]["layers"] if l["name"] == "Treatment")
    names = {s["name"] for s in layer["states"]}
    exit_on_finish = {"to": "None", "conditions": [{"parameter": "isTreatmentFinished", "mode": "If"}]}
    for name in ("ERTreatment", "SurgeryTreatment", "CorpseCleaning"):
        if name not in names:
            layer["states"].append(dict(state(name, 1.2, loop=True), transitions=[exit_on_finish]))
    write_json("anim/Doctor", doctor)


def o(id, name, parent, pos=(0, 0, 0), rot=(0, 0, 0), components=(), layer="Default", active=True, scale=(1, 1, 1)):
    return {"id": id, "name": name, "parent": parent, "active": active, "layer": layer, "tag": "Untagged",
            "transform": {"position": list(pos), "rotation": list(rot), "scale": list(scale)}, "components": list(components)}


# Emergency patient kinds: pool id, class, whether it walks in, and the extra looks its class shows.
PATIENT_KINDS = [
    ("PatientBurn", "hospital.PatientDerma", False, {}),
    ("PatientElect", "hospital.PatientElect", False, {"_skeletonMesh": "Skeleton", "_electricVFX": "vfx"}),
    ("PatientFacial", "hospital.PatientFacial", True, {"_meshFeature": "Feature"}),
    ("PatientFrozen", "hospital.PatientFrozen", False, {"_iceMesh": "Ice"}),
    ("PatientNoLimb", "hospital.PatientNoLimb", False, {"_missingLimb": "Limb", "_missingLimbScaleLerp": "LimbGrow"}),
    ("PatientPregnant", "hospital.PatientPregnant", False, {"_baby": "Baby", "_babyGroup": "BabyGroup"}),
    ("PatientSurgery", "hospital.PatientSurgery", True, {}),
    ("PatientToilet", "hospital.PatientToilet", False, {"_toiletMesh": "Toilet"}),
]

EXTRA_LOOKS = {
    "Skeleton": ("Capsule", (0.5, 1.2, 0.5), "Skeleton", (0, 0.6, 0)), "Feature": ("Sphere", (0.2, 0.2, 0.2), "Feature", (0, 1.5, 0.2)),
    "Ice": ("Box", (0.9, 1.9, 0.9), "Ice", (0, 0.9, 0)), "Limb": ("Capsule", (0.18, 0.6, 0.18), "SkinA", (0.35, 0.9, 0)),
    "LimbGrow": ("Capsule", (0.18, 0.6, 0.18), "Healed", (0.35, 0.9, 0)), "Baby": ("Sphere", (0.3, 0.3, 0.3), "Baby", (0, 0.9, 0.35)),
    "BabyGroup": None, "Toilet": ("Cylinder", (0.6, 0.5, 0.6), "Toilet", (0, 0.3, 0)),
}


def patient_template(pool_id, cls, walks, extras):
    """A patient of the emergency room or surgery: ill, healed, emergency-treated and body-bag looks,
    outline materials, the dead look and the class's own pieces."""
    fields = dict(
        _navMeshAgent=ref("root", "engine.NavMeshAgent"), _anim=ref("model", "engine.Animator"),
        _skinRenderers=[ref("head", "engine.Renderer")], _skinPicker=ref("root", "hospital.PatientSkinPicker"),
        _illObjects=[ref("ill")], _meshBase=ref("meshIll"), _meshHealed=ref("meshHealed"), _meshERTreated=ref("meshTreated"),
        _medBag=ref("medBag"), _bodyBagMesh=ref("bodyBag"),
        _renderersOutline=[ref("meshIll", "engine.Renderer")], _normalMaterial=[asset("materials/Blanket")],
        _normalMaterialOutlined=[asset("materials/Outline")], _rendererDead=ref("meshIll", "engine.Renderer"),
        _deadMaterial=asset("materials/Dead"), _doEnableNavMesh=walks)
    if cls == "hospital.PatientNoLimb":
        fields["_rendererHeal"] = ref("meshHealed", "engine.Renderer")
        fields["_healedMaterial"] = asset("materials/Healed")
    parts = []
    for field, part in extras.items():
        if part == "vfx":
            fields[field] = ref("vfx", "engine.ParticleSystem")
            parts.append(o("vfx", "ElectricVFX", "model", pos=(0, 1, 0), components=[comp("engine.ParticleSystem", playOnAwake=False)]))
            continue
        look = EXTRA_LOOKS[part]
        pid = part[0].lower() + part[1:]
        fields[field] = ref(pid, T) if field == "_babyGroup" else ref(pid)
        shown = part in ("Limb", "Ice", "Toilet") or part == "BabyGroup"
        comps = [] if look is None else looks(look[0], look[1], look[2], offset=look[3])
        parts.append(o(pid, part, "model", components=comps, active=shown))
    if cls == "hospital.PatientPregnant":
        # The baby rides in its group, which comes first.
        for p in parts:
            if p["id"] == "baby":
                p["parent"] = "babyGroup"
        parts.sort(key=lambda p: p["id"] != "babyGroup")
    return {"template": True, "objects": [
        o("root", pool_id, None, layer="Actor", components=[
            comp("engine.NavMeshAgent", speed=2.5, acceleration=20, angularSpeed=720, radius=0.22, height=1.7),
            comp("hospital.PatientSkinPicker", _materials=[asset("materials/SkinA"), asset("materials/SkinB"), asset("materials/SkinC")]),
            comp(cls, **fields)]),
        o("model", "Model", "root", components=[comp("engine.Animator", controller=asset("anim/PatientER")),
                                               comp("hospital.PatientAnimControl", _patientControl=ref("root", cls))]),
        o("meshIll", "Ill", "model", components=looks("Capsule", (0.55, 1.3, 0.55), "Blanket", offset=(0, 0.65, 0))),
        o("meshHealed", "Healed", "model", active=False, components=looks("Capsule", (0.55, 1.3, 0.55), "Healed", offset=(0, 0.65, 0))),
        o("meshTreated", "ERTreated", "model", active=False,
          components=looks("Capsule", (0.55, 1.3, 0.55), "ERTreated", offset=(0, 0.65, 0))),
        o("bodyBag", "BodyBag", "model", active=False, components=looks("Capsule", (0.6, 1.5, 0.6), "BodyBag", offset=(0, 0.4, 0))),
        o("head", "Head", "model", pos=(0, 1.5, 0), components=looks("Sphere", (0.42, 0.42, 0.42), "SkinA")),
        o("ill", "IllMark", "model", pos=(0, 1.95, 0), components=looks("Sphere", (0.18, 0.18, 0.18), "Siren", shadow=False)),
        o("medBag", "MedBag", "model", pos=(0.3, 0.8, 0), active=False, components=looks("Box", (0.25, 0.25, 0.15), "MedBox"))]
        + parts}


# ---- Floor pieces ------------------------------------------------------------------------------


def zone_volume(id, parent, size, tag="Untagged", marker="ZoneMarker", active=True):
    obj(id, "Volume", parent=parent, layer="Zone", tag=tag, active=active, components=[
        comp("engine.BoxCollider", isTrigger=True, size=[size, 2, size], center=[0, 1, 0]),
        comp("hospital.ZoneCollider")] + looks("Plane", (size, 1, size), marker, offset=(0, 0.02, 0), shadow=False))


def money_stack(owner, stack_pos, zone_pos):
    """A money stack two levels under `owner` (so its key carries the owner's name) and its zone."""
    obj(owner + "StackRoot", "StackRoot", parent=owner, pos=stack_pos)
    stack = owner + "Stack"
    slots = [(stack + "Slot%d" % i, x, z) for i, (x, z) in enumerate(((-0.25, -0.15), (0.25, -0.15), (-0.25, 0.15), (0.25, 0.15)))]
    obj(stack, "MoneyStack", parent=owner + "StackRoot", components=[comp("hospital.MoneyStack",
        _stackParent=ref(stack, T), _stackSlots=[ref(id, T) for id, _, _ in slots], _yOffset=0.13)])
    for i, (id, x, z) in enumerate(slots):
        obj(id, "Slot%d" % i, parent=stack, pos=(x, 0, z))
    zone = owner + "MoneyZone"
    obj(zone, "MoneyZone", parent=owner, pos=zone_pos, components=[comp("hospital.MoneyZone",
        _zoneObject=ref(zone + "Vol"), _zoneCollider=ref(zone + "Vol", "hospital.ZoneCollider"), _moneyStack=ref(stack, "hospital.MoneyStack"))])
    zone_volume(zone + "Vol", zone, 1.2, marker="MoneyMarker")
    return stack


def sign(id, name, parent, pos, enabled=False):
    obj(id, name, parent=parent, pos=pos, components=[comp("engine.ui.RectTransform"),
                                                       dict(comp("engine.ui.Canvas", sortingOrder=1), enabled=enabled)])


def gauge(id, parent, y=2.3):
    """A world canvas with a fill image: returns the canvas and image references."""
    obj(id, "Gauge", parent=parent, pos=(0, y, 0), components=[comp("engine.ui.RectTransform"), comp("engine.ui.Canvas", sortingOrder=2)])
    obj(id + "Fill", "Fill", parent=id, components=[comp("engine.ui.RectTransform", sizeDelta=[100, 20]),
                                                     comp("engine.ui.Image", fillAmount=0.0, color=[0.3, 0.9, 0.4, 1])])
    return ref(id, "engine.ui.Canvas"), ref(id + "Fill", "engine.ui.Image")


def add_deliver_zones(bed_ids):
    """Gives each ward bed the zone where a patient from the emergency room is delivered."""
    by_id = {x["id"]: x for x in objects}
    for bed in bed_ids:
        zone = bed + "Deliver"
        for c in by_id[bed]["components"]:
            if c["type"] == "hospital.Bed":
                c["fields"]["_bedDeliverZone"] = ref(zone, "hospital.BedDeliverZone")
        obj(zone, "DeliverZone", parent=bed, pos=(0.2, 0, -3.2), layer="BedDelivery", components=[comp("hospital.BedDeliverZone",
            _zoneObject=ref(zone + "Vol"), _zoneCollider=ref(zone + "Vol", "hospital.ZoneCollider"))])
        zone_volume(zone + "Vol", zone, 1.0, active=False)


def er_bed(id, name, pos, gauge_time=4.0, rot=(0, 0, 0)):
    """An emergency-room bed with its stretcher stop and turn, the wheeled top, the death countdown,
    the icons, its treatment, attach and return zones and its money stack."""
    obj(id, name, pos=pos, rot=rot, components=[comp("hospital.BedER",
        _moneyStack=ref(id + "Stack", "hospital.MoneyStack"), _patientStart=ref(id + "Start", T), _nurseAIPos=ref(id + "Nurse", T),
        _bedZone=ref(id + "Zone", "hospital.BedZone"), _eRStop=ref(id + "Stop", T), _eRTurn=ref(id + "Turn", T),
        _eRBedPos=ref(id + "Home", T), _eRBedCollider=ref(id + "Frame"), _deathTimer=ref(id + "Timer", "hospital.DeathTimer"),
        _crossIcon=ref(id + "Cross"), _cleanIcon=ref(id + "Clean"), _cleanFinishVFX=ref(id + "CleanVFX", "engine.ParticleSystem"))]
        + looks("Box", (1.2, 0.35, 2.2), "Stretcher", offset=(0, 0.18, 0)))
    obj(id + "Home", "ERBedPos", parent=id)
    top = id + "Top"
    obj(top, "AttachTop", parent=id + "Home", components=[comp("engine.Animator", controller=asset("anim/AttachBed")),
        comp("hospital.AttachBed", _bedER=ref(id, "hospital.BedER"), _anim=ref(top, "engine.Animator"))]
        + looks("Box", (1.1, 0.3, 2.1), "ERBed", offset=(0, 0.5, 0)))
    obj(id + "Start", "PatientStart", parent=top, pos=(0, 0.65, 0), layer="Bed")
    obj(id + "OnTop", "PatientPos", parent=top, pos=(0, 0.65, 0))
    obj(id + "Frame", "FrameCollider", parent=id, components=[comp("engine.BoxCollider", size=[1.2, 0.4, 2.2], center=[0, 0.2, 0])])
    obj(id + "Nurse", "NurseAIPos", parent=id, pos=(-1.2, 0, -0.4), layer="Bed")
    obj(id + "Stop", "ERStop", parent=id, pos=(1.4, 0, 0), rot=(0, -90, 0), layer="Bed")
    obj(id + "Turn", "ERTurn", parent=id, pos=(1.4, 0, -2.6), layer="ERTurn")
    obj(id + "Timer", "DeathTimer", parent=id, pos=(0, 2.6, 0), active=False, components=[
        comp("hospital.DeathTimer", MAX_TIMER=60.0, _canvas=ref(id + "TimerCanvas", "engine.ui.Canvas"),
             _timerFill=ref(id + "TimerFill", "engine.ui.Image"))])
    obj(id + "TimerCanvas", "Countdown", parent=id + "Timer", components=[comp("engine.ui.RectTransform"),
                                                                          dict(comp("engine.ui.Canvas", sortingOrder=3), enabled=False)])
    obj(id + "TimerFill", "Fill", parent=id + "TimerCanvas", components=[comp("engine.ui.RectTransform", sizeDelta=[100, 20]),
                                                                          comp("engine.ui.Image", fillAmount=0.0, color=[0.9, 0.2, 0.2, 1])])
    obj(id + "Cross", "CrossIcon", parent=id, pos=(0, 2.2, 1.0), components=looks("Box", (0.4, 0.4, 0.1), "Siren", shadow=False))
    obj(id + "Clean", "CleanIcon", parent=id, pos=(0, 2.2, 1.0), active=False,
        components=looks("Sphere", (0.4, 0.4, 0.4), "BodyBag", shadow=False))
    obj(id + "CleanVFX", "CleanVFX", parent=id, pos=(0, 1, 0), components=[comp("engine.ParticleSystem", playOnAwake=False)])
    zone = id + "Zone"
    canvas, fill = gauge(zone + "Gauge", zone)
    obj(zone, "BedZone", parent=id, pos=(-0.5, 0, -2.1), components=[comp("hospital.BedERZone",
        GAUGE_MAX_TIME=gauge_time, _zoneObject=ref(zone + "Vol"), _zoneCollider=ref(zone + "Vol", "hospital.ZoneCollider"),
        _bed=ref(id, "hospital.Bed"), _bedER=ref(id, "hospital.BedER"), _bedAttachZone=ref(id + "Attach", "hospital.BedAttachZone"),
        _gaugeCanvas=canvas, _gauge=fill)])
    zone_volume(zone + "Vol", zone, 1.2, tag="BedZone")
    attach = id + "Attach"
    acanvas, afill = gauge(attach + "Gauge", attach)
    obj(attach, "AttachZone", parent=id, pos=(0.9, 0, -2.1), components=[comp("hospital.BedAttachZone",
        GAUGE_MAX_TIME=1.0, _zoneObject=ref(attach + "Vol"), _zoneCollider=ref(attach + "Vol", "hospital.ZoneCollider"),
        _bedER=ref(id, "hospital.BedER"), _attachBed=ref(top), _erBedAttachPatientPos=ref(id + "OnTop", T),
        _noMoreBedCanvas=ref(attach + "NoBed", "engine.ui.Canvas"), _gaugeCanvas=acanvas, _gauge=afill)])
    zone_volume(attach + "Vol", attach, 1.0, tag="BedAttachZone")
    sign(attach + "NoBed", "NoMoreBedSign", attach, (0, 2.8, 0))
    back = id + "Return"
    obj(back, "ReturnZone", parent=id, pos=(0, 0, -3.6), layer="BedReturn", components=[comp("hospital.BedReturnZone",
        _zoneObject=ref(back + "Vol"), _zoneCollider=ref(back + "Vol", "hospital.ZoneCollider"), _bedER=ref(id, "hospital.BedER"),
        _bedReturnPos=ref(id + "Home", T), _bedERZone=ref(zone, "hospital.BedERZone"), _erBedCollider=ref(id + "Frame"))])
    zone_volume(back + "Vol", back, 1.0, active=False)
    money_stack(id, (-1.0, 0, 1.3), (-1.8, 0, 0.4))
    return id


def nurse(id, name, pos, cls, fields, active=True, controller="anim/NurseER", speed=2.88, rot=(0, 0, 0)):
    obj(id, name, pos=pos, rot=rot, layer="Actor", active=active, components=[
        comp("engine.NavMeshAgent", speed=speed, acceleration=12, angularSpeed=720, radius=0.3, height=1.7),
        comp("engine.Animator", controller=asset(controller)),
        comp("hospital.NurseAIAnimControl"),
        comp(cls, _agent=ref(id, "engine.NavMeshAgent"), _anim=ref(id, "engine.Animator"),
             _nurseAIAnimControl=ref(id, "hospital.NurseAIAnimControl"), **fields)]
        + looks("Capsule", (0.5, 1.6, 0.5), "Nurse", offset=(0, 0.8, 0)))


def er_manager(beds, paths, first_spawn, cleaner_spawn, cleaner_end, force_free_bed, next_unlock=None, opening=20.0):
    """The emergency manager; its own animator opens the emergency room `opening` seconds after load
    (with None it has none: the room's unlock pad opens it)."""
    opener = []
    if opening is not None:
        controller = "anim/EROpening%d" % int(opening)
        write_json(controller, {"type": "engine.AnimatorController", "fields": {
            "parameters": [], "layers": [{"name": "Base", "defaultState": "Closed", "states": [
                state("Closed", opening, events=[(opening, "UnlockER")], to="Open"), state("Open", 1, loop=True)],
                "anyStateTransitions": []}]}})
        opener = [comp("engine.Animator", controller=asset(controller))]
    fields = dict(_paths=[ref(p, "engine.BezierPath") for p in paths], _ambulanceFirstSpawnPoint=ref(first_spawn, T),
                  _corpseCleanerSpawnPoint=ref(cleaner_spawn, T), _corpseCleanerEndPoint=ref(cleaner_end, T),
                  _forceFreeBed=ref(force_free_bed, "hospital.BedZone"))
    if next_unlock:
        fields["_nextUnlock"] = ref(next_unlock)
    obj("erManager", "ERManager", components=opener + [comp("hospital.ERManager", **fields)])


def ambulance_road(prefix, stop, inward, outward):
    """Two cubic Bezier paths (anchor, two controls, anchor): in to the stop at the door, and away."""
    obj(prefix + "In", "AmbulancePathIn", components=[comp("engine.BezierPath", points=[list(p) for p in inward] + [list(stop)])])
    obj(prefix + "Out", "AmbulancePathOut", components=[comp("engine.BezierPath", points=[list(stop)] + [list(p) for p in outward])])
    return [prefix + "In", prefix + "Out"]


def ambulance_nurse(id, post, pickup):
    obj(id + "Post", "AmbulanceNursePost", pos=post, rot=(0, -90, 0), layer="NurseStartPos")
    obj(id + "PickUp", "AmbulancePickUp", pos=pickup, rot=(0, 90, 0), layer="Ambulance")
    obj(id, "AmbulanceNurse", pos=post, layer="Actor", components=[
        comp("engine.NavMeshAgent", speed=3.2, acceleration=14, angularSpeed=720, radius=0.3, height=1.7),
        comp("engine.Animator", controller=asset("anim/NurseER")),
        comp("hospital.NurseAmbulanceControl", _navMeshAgent=ref(id, "engine.NavMeshAgent"), _anim=ref(id, "engine.Animator"),
             _startPos=ref(id + "Post", T), _patientPos=ref(id + "Stretcher", T), _ambulancePickUp=ref(id + "PickUp", T),
             _emergencyLight=ref(id + "Light"))] + looks("Capsule", (0.5, 1.6, 0.5), "Nurse", offset=(0, 0.8, 0)))
    obj(id + "Cart", "Stretcher", parent=id, pos=(0, 0, 1.1), components=looks("Box", (0.8, 0.5, 1.9), "Stretcher", offset=(0, 0.25, 0)))
    obj(id + "Stretcher", "PatientPos", parent=id + "Cart", pos=(0, 0.55, 0))
    obj(id + "Light", "EmergencyLight", parent=id, pos=(0, 1.9, 0), active=False,
        components=looks("Sphere", (0.25, 0.25, 0.25), "Siren", shadow=False))


def er_nurses(group, posts, active):
    obj(group, "ERNurses", active=active)
    for i, p in enumerate(posts):
        nid = group + "Nurse%d" % i
        obj(nid + "Post", "ERNursePost%d" % (i + 1), parent=group, pos=p, layer="NurseStartPos")
        nurse(nid, "ERNurse%d" % (i + 1), p, "hospital.NurseERControl", {"_attachSlot": ref(nid + "Slot", T), "_treatmentSpeed": 1.0})
        objects[-1]["parent"] = group
        obj(nid + "Slot", "AttachSlot", parent=nid, pos=(0, 0, 1.2))


def pharmacy(prefix, counter, queue, shelves, drug_zone, nurse_post, nurse_active=False, refills_to_unlock=9,
             nurse_price=600, nurse_pad=(10.0, 0, 2.0)):
    """The counter with its queue, zone and money stack, the shelves with their items and restock
    zones, the medicine pick-up zone and the medicine nurse (sold by the pad her refills reveal)."""
    cx, cy, cz = counter
    obj(prefix + "Counter", "PharmacyCounter", pos=counter, components=looks("Box", (2.0, 1.0, 0.8), "Counter", offset=(0, 0.5, 0)))
    for i, p in enumerate(queue):
        obj(prefix + "Queue%d" % i, "PharmacyQueue%d" % i, pos=p, layer="PharmacyQueue",
            components=looks("Plane", (0.6, 1, 0.6), "Slot", offset=(0, 0.01, 0), shadow=False))
    money_stack(prefix + "Counter", (1.5, 0, 0), (1.9, 0, 1.1))
    zone = prefix + "Zone"
    canvas, fill = gauge(zone + "Gauge", zone)
    obj(zone, "PharmacyZone", pos=(cx, cy, cz - 1.1), components=[comp("hospital.PharmacyZone",
        GAUGE_MAX_TIME=1.0, _zoneObject=ref(zone + "Vol"), _zoneCollider=ref(zone + "Vol", "hospital.ZoneCollider"),
        _gaugeCanvas=canvas, _gauge=fill)])
    zone_volume(zone + "Vol", zone, 1.2)
    shelf_ids = []
    for i, p in enumerate(shelves):
        sid = prefix + "Shelf%d" % i
        shelf_ids.append(sid)
        obj(sid, "DrugShelf%d" % (i + 1), pos=p, components=[comp("hospital.DrugShelf",
            _deliverZone=ref(sid + "Restock", "hospital.DrugDeliverZone"), _drugItems=ref(sid + "Items"),
            _drugFillVFX=ref(sid + "FillVFX"), _noDrugUI=ref(sid + "NoDrug", "engine.ui.Canvas"))]
            + looks("Box", (1.4, 1.6, 0.5), "Shelf", offset=(0, 0.8, 0)))
        obj(sid + "Items", "Items", parent=sid)
        for k in range(8):
            obj(sid + "Item%d" % k, "Item%d" % k, parent=sid + "Items", pos=(-0.5 + 0.33 * (k % 4), 0.6 + 0.5 * (k // 4), -0.1),
                components=looks("Box", (0.22, 0.3, 0.2), "Medicine", shadow=False))
        obj(sid + "FillVFX", "FillVFX", parent=sid, pos=(0, 1, 0), active=False)
        sign(sid + "NoDrug", "NoDrugSign", sid, (0, 2.2, 0))
        rz = sid + "Restock"
        rcanvas, rfill = gauge(rz + "Gauge", rz)
        obj(rz, "RestockZone", parent=sid, pos=(0, 0, 1.0), layer="DrugDeliveryZone", components=[comp("hospital.DrugDeliverZone",
            GAUGE_MAX_TIME=0.5, _zoneObject=ref(rz + "Vol"), _zoneCollider=ref(rz + "Vol", "hospital.ZoneCollider"),
            _deliverPoint=ref(sid, T), _drugShelf=ref(sid, "hospital.DrugShelf"), _gaugeCanvas=rcanvas, _gauge=rfill)])
        zone_volume(rz + "Vol", rz, 0.9)
    dz = prefix + "DrugZone"
    obj(dz, "DrugZone", pos=drug_zone, layer="DrugZone", components=[comp("hospital.DrugZone",
        _zoneObject=ref(dz + "Vol"), _zoneCollider=ref(dz + "Vol", "hospital.ZoneCollider"), _medKitSpawnPoint=ref(dz + "Spawn", T))])
    zone_volume(dz + "Vol", dz, 1.2)
    obj(dz + "Spawn", "MedKitSpawn", parent=dz, pos=(0, 1.0, 0.8))
    obj(dz + "Crates", "Crates", parent=dz, pos=(0, 0, 1.0), components=looks("Box", (1.2, 0.8, 0.6), "MedBox", offset=(0, 0.4, 0)))
    nid = prefix + "MedNurse"
    obj(nid + "Post", "MedNursePost", pos=nurse_post, layer="NurseStartPos")
    nurse(nid, "MedicineNurse", nurse_post, "hospital.NurseMedControl",
          {"_stackSlot": ref(nid + "Stack", T), "_stackSlotCursor": ref(nid + "Cursor", T)}, active=nurse_active)
    obj(nid + "Stack", "StackSlot", parent=nid, pos=(0, 1.0, 0.45))
    obj(nid + "Cursor", "Cursor", parent=nid + "Stack")
    # Her pad: the refill count reveals it, the doctor buys her there.
    unlock = unlock_pads.pad(nid + "Unlock", "MedicineNurseUnlock", nurse_pad, nurse_price, 2, 2.5, 0, [nid], requirement=1)
    check = ref(unlock, "hospital.UnlockCheck")
    obj("pharmacyManager", "PharmacyManager", components=[comp("hospital.PharmacyManager",
        _unlockedPharmacy=True, _pharmacyMoneyStack=ref(prefix + "CounterStack", "hospital.MoneyStack"),
        _pharmacyQueueSlots=[ref(prefix + "Queue%d" % i, T) for i in range(len(queue))], _drugZone=ref(dz, T),
        _drugShelves=[ref(s, "hospital.DrugShelf") for s in shelf_ids], _refillToUnlockNurseTransfer=refills_to_unlock,
        _medRefillNurse=check, _medRefillNurseRequirement=[{"target": check, "method": "RequirementCheck"}])])


ILLNESSES = {
    # name: (type, treatment, pool)
    "Electrocuted": ("ER", "ERTreatment", "PatientElect"), "Burn": ("ER", "ERTreatment", "PatientBurn"),
    "Frozen": ("ER", "ERTreatment", "PatientFrozen"), "ToiletStuck": ("ER", "ERTreatment", "PatientToilet"),
    "NoArm": ("ER", "ERTreatment", "PatientNoLimb"), "Pregnant": ("ER", "ERTreatment", "PatientPregnant"),
    "TreeMan": ("Surgery", "SurgeryTreatment", "PatientSurgery"), "Nose": ("Surgery", "SurgeryTreatment", "PatientFacial"),
}


def write_illnesses():
    for name, (kind, treatment, pool) in ILLNESSES.items():
        write_json("data/illnesses/" + name, {"type": "hospital.IllnessData",
                                               "fields": {"Name": name, "Type": kind, "Treatment": treatment, "PoolID": pool}})


def pool_entries():
    """The pools the emergency room and the pharmacy add to a hospital's pool manager."""
    entries = [("Ambulance", 1), ("CorpseCleaner", 2), ("MedBox", 8)] + [(k[0], 3) for k in PATIENT_KINDS]
    return [{"Object": asset("templates/pool/" + name), "Amount": n} for name, n in entries]


def add_pools():
    for x in objects:
        for c in x["components"]:
            if c["type"] == "hospital.PoolManager":
                # The old single emergency template gives way to one template per kind.
                gone = {p["Object"]["asset"] for p in pool_entries()} | {"templates/pool/PatientER"}
                c["fields"]["_poolsToCreate"] = [e for e in c["fields"]["_poolsToCreate"] if e["Object"]["asset"] not in gone]
                c["fields"]["_poolsToCreate"] += pool_entries()


# ---- The east wing and the pharmacy, as both hospitals lay them out ----------------------------


def build_wing(ward_beds, bed_name="ERBed", nurses_active=False, next_unlock=None, opening=90.0, assistants=False,
               nurse_price=600):
    """The emergency wing east of the ward (behind an opening in the east wall) and the pharmacy in
    the ward's south-east corner."""
    write_shared_assets()
    write_illnesses()
    add_pools()
    add_deliver_zones(ward_beds)
    # The east wall gets an opening into the wing; the wing has its own floor and walls.
    for x in list(objects):
        if x["id"] == "wall3":
            objects.remove(x)
    for i, (z, sz) in enumerate(((-3.85, 6.7), (11.35, 3.7))):
        obj("wall3%d" % i, "Wall4%s" % "ab"[i], parent="world", pos=(11.2, 0, z), components=[
            comp("engine.BoxCollider", size=[0.4, 3, sz], center=[0, 1.5, 0])] + looks("Box", (0.4, 3, sz), "Wall", offset=(0, 1.5, 0)))
    obj("erFloor", "ERFloor", parent="world", pos=(18.2, 0, 3), components=[
        comp("engine.NavMeshSurface", walkableBoxes=[{"center": [-0.2, -0.1, 0], "size": [14.8, 0.1, 20]}])]
        + looks("Plane", (14, 1, 20), "Floor", shadow=False))
    for i, (x, z, sx, sz) in enumerate(((18.2, 13.2, 14.4, 0.4), (18.2, -7.2, 14.4, 0.4), (25.2, 6.5, 0.4, 13.0), (25.2, -5.6, 0.4, 3.2))):
        obj("erWall%d" % i, "ERWall%d" % (i + 1), parent="world", pos=(x, 0, z), components=[
            comp("engine.BoxCollider", size=[sx, 3, sz], center=[0, 1.5, 0])] + looks("Box", (sx, 3, sz), "Wall", offset=(0, 1.5, 0)))
    obj("erRoad", "Road", parent="world", pos=(31, 0, -2.5), components=looks("Plane", (12, 1, 4), "Road", shadow=False))
    beds = [er_bed("erBed%d" % i, "%s%d" % (bed_name, i + 1), (14.5 + 3.6 * i, 0, 10.2)) for i in range(3)]
    if assistants:
        for i, bed in enumerate(beds):
            aid = bed + "Assistant"
            obj(aid, "SurgeryAssistant%d" % (i + 1), pos=(15.6 + 3.6 * i, 0, 11.6), rot=(0, 180, 0), layer="Actor", components=[
                comp("engine.Animator", controller=asset("anim/NurseER")),
                comp("hospital.NurseExtraControl", _anim=ref(aid, "engine.Animator"), _bed=ref(bed, T))]
                + looks("Capsule", (0.5, 1.6, 0.5), "Nurse", offset=(0, 0.8, 0)))
    paths = ambulance_road("ambulance", (27.5, 0, -2.5), [(48, 0, -2.5), (42, 0, -2.5), (34, 0, -2.5)],
                           [(27.5, 0, -8), (27.5, 0, -16), (27.5, 0, -30)])
    obj("ambulanceFirst", "AmbulanceFirstSpawn", pos=(34, 0, -2.5))
    ambulance_nurse("ambulanceNurse", (23.5, 0, 0.5), (24.3, 0, -2.5))
    er_nurses("erNurses", [(15.5, 0, 4.0), (19.5, 0, 4.0)], active=nurses_active)
    obj("cleanerSpawn", "CorpseCleanerSpawn", pos=(24.2, 0, -4.2))
    obj("cleanerEnd", "CorpseCleanerEnd", pos=(24.4, 0, -5.6), layer="CorpseClean")
    er_manager(beds, paths, "ambulanceFirst", "cleanerSpawn", "cleanerEnd", ward_beds[0] + "Zone", next_unlock=next_unlock,
               opening=opening)
    pharmacy("pharmacy", counter=(7.0, 0, -3.2), queue=[(7.0, 0, -1.9), (4.3, 0, -1.9), (1.6, 0, -1.9)],
             shelves=[(4.6, 0, -6.7), (6.6, 0, -6.7), (8.6, 0, -6.7)], drug_zone=(10.2, 0, -4.6), nurse_post=(10.0, 0, -2.8),
             nurse_price=nurse_price)
    return beds


def build_hospital1(ward_beds):
    """Hospital 1: pads open the emergency room and the pharmacy (tools/hospital1_unlocks.py); the
    first delivery shows the emergency nurses' pad. Until its pad is bought a gate closes the wing."""
    build_wing(ward_beds, "ERBed", nurses_active=False, next_unlock="ERNursesUnlock", opening=None)
    wing_unlocks.close_pharmacy()
    wing_unlocks.er_gate()

"""Hospital 1's progression: the starting money, the unlock pads in buying order from an empty floor
to hospital 2, their prices, stars and reveal shots, and the managers that restore them.

build(objects) runs after the floor is built: it hides what the pads sell and adds the pads.
"""
import os

import unlock_pads
from unlock_pads import filled_image
from scenegen import RES, objects, obj, comp, ref, asset, looks, write_json

# Buying order: (unlock name, what it shows, price, stars, drain seconds, rewarded placement, free).
# Prices follow hospital 1's income: a ward bed pays 20 to 40 a patient, an emergency bed 60 to
# 100 and the desk 10.
PHARMACY = ["pharmacyCounter", "pharmacyZone", "pharmacyDrugZone"] + ["pharmacyQueue%d" % i for i in range(3)] + \
    ["pharmacyShelf%d" % i for i in range(3)] + ["pharmacyOpener"]
ORDER = [
    ("ReceptionUnlock", ["reception"], 0, 1, 2.0, 0, True),
    ("Bed1Unlock", ["bed0"], 50, 2, 1.5, 21, False),
    ("ChairsUnlock", ["chair%d" % i for i in range(6)], 80, 1, 1.5, 18, False),
    ("Bed2Unlock", ["bed1"], 150, 2, 2.0, 23, False),
    ("Bed3Unlock", ["bed2"], 250, 2, 2.0, 25, False),
    ("OfficeUnlock", ["office", "treeButton"], 400, 3, 2.5, 40, False),
    ("Bed4Unlock", ["bed3"], 500, 2, 2.5, 27, False),
    ("PharmacyUnlock", PHARMACY, 600, 3, 2.5, 38, False),
    ("BedMultiple1Unlock", ["bedGroup"], 800, 3, 3.0, 3, False),
    ("PharmacyAIUnlock", ["pharmacyAttendant"], 1000, 2, 3.0, 16, False),
    ("ERUnlock", ["erBed0", "ambulanceNurse"], 1200, 3, 3.0, 2, False),
    ("ERBed2Unlock", ["erBed1"], 1400, 2, 3.0, 2, False),
    ("ERBed3Unlock", ["erBed2"], 1600, 2, 3.0, 2, False),
    ("MapUnlock", ["mapZone"], 2000, 3, 3.0, 15, False),
    ("Hospital2Unlock", ["hospital2Sign"], 3000, 5, 3.5, 42, False),
]
# What a pad hides again when it is bought (the gate that closes the emergency wing).
DISABLES = {"ERUnlock": ["erGate"]}
# Side pads, off the buying order: the emergency nurses' pad shows after the first emergency
# delivery (the emergency manager reveals it).
SIDE = [("ERNursesUnlock", ["erNurses"], 1500, 3, 3.0, 40, False)]
# The pharmacy's upgrades: +1 medicine a restock and a 25 % faster counter each.
PHARMACY_UPGRADES = [900, 1800]
# Hospital 1's ward as one room: level 1 and 2 pay more per bed; each level offers a plain look
# and a premium one that needs a rewarded video.
WARD_LEVELS = [{"price": 0, "listOptions": [{"income": 1.0}]},
               {"price": 1200, "listOptions": [{"income": 1.25}, {"income": 1.5}]},
               {"price": 2500, "listOptions": [{"income": 1.5}, {"income": 2.0}]}]
# Where each pad lies: in front of what it sells, clear of its bed and money zones.
PAD_AT = {
    "ReceptionUnlock": (-3, 0, 2.6), "Bed1Unlock": (-4.3, 0, 8.5), "ChairsUnlock": (-8.2, 0, -1.2),
    "Bed2Unlock": (-1.1, 0, 8.5), "Bed3Unlock": (2.1, 0, 8.5), "OfficeUnlock": (8.5, 0, 9.0),
    "Bed4Unlock": (5.3, 0, 8.5), "PharmacyUnlock": (7.0, 0, -4.3), "BedMultiple1Unlock": (6.3, 0, 3),
    "ERUnlock": (10.2, 0, 5.2), "ERBed2Unlock": (18.1, 0, 5.0), "PharmacyAIUnlock": (8.9, 0, -3.9),
    "ERBed3Unlock": (21.7, 0, 5.0), "MapUnlock": (3, 0, -3.5), "Hospital2Unlock": (3, 0, -0.8),
    "ERNursesUnlock": (15.0, 0, 1.5), "WardUpgrade1Unlock": (-7.2, 0, 8.5), "WardUpgrade2Unlock": (-7.2, 0, 8.5),
}
# West of the shelves, off the doctor's way between the medicine store and the shelves.
PHARMACY_UPGRADE_AT = (2.6, 0, -5.4)


def _hide(objects, ids):
    for o in objects:
        if o["id"] in ids:
            o["active"] = False


def _pad_zone(pad, parent, price, stars, drain, placement, free=False, sells=(), disables=(), actions=(), nexts=(),
              bed_sfx=False, upgrade=False, external=(), late=(), kind=None, pos=(0, 0, 0), active=False):
    """The pad the doctor pays into: its volume, its two looks and its price label."""
    vol = pad + "Vol"
    obj(pad, "Pad", parent=parent, pos=pos, active=active, components=[comp(
        "hospital.UnlockZone", _zoneObject=ref(vol), _zoneCollider=ref(vol, "hospital.ZoneCollider"),
        _canvas=ref(pad + "Label", "engine.ui.Canvas"), _moneyText=ref(pad + "Price", "engine.ui.Text"),
        _fill=ref(pad + "Fill", "engine.ui.Image"), _starReward=stars, _toBeUnlocked=[ref(s) for s in sells],
        _toBeDisabled=[ref(s) for s in disables], _unlockActions=list(actions), _externalActions=list(external),
        _lateActions=list(late),
        _timeNeeded=drain, _cost=price, _isBedSFX=bed_sfx, _isUpgradeSFX=upgrade,
        _normal=ref(pad + "Normal"), _adReward=ref(pad + "Ad"), _fillAd=ref(pad + "AdFill", "engine.ui.Image"),
        _transactionType=kind, _adPlacement=placement, _isFree=free, _nextUnlocks=list(nexts))])
    unlock_pads.pad_looks(pad, price)


def _pad(unlock, price, stars, drain, placement, free, sells, next_unlocks, disables=(), actions=(), external=(),
         upgrade=None):
    """The unlockable `unlock` (revealed by its shot) with its pad child."""
    pad = unlock + "Pad"
    calls = [{"target": ref(unlock, "hospital.UnlockCheck"), "method": "FullUnlock"}] + list(actions)
    if unlock == "ReceptionUnlock":
        # The floor opens with the desk: the first patient comes once it is bought.
        calls.append({"target": ref("patients", "hospital.PatientManager"), "method": "StartSummoningPatient"})
    if unlock == "OfficeUnlock":
        calls.append({"target": ref("tree", "hospital.UpgradeTreeManager"), "method": "EnableUpgradeTreeFeature"})
    if unlock == "ERUnlock":
        calls.append({"target": ref("erManager", "hospital.ERManager"), "method": "UnlockER"})
    if unlock == "MapUnlock":
        calls.append({"target": ref("mapButtonUnlock", "hospital.MapButtonUnlock"), "method": "UnlockMap"})
    if unlock == "Hospital2Unlock":
        calls.append({"target": ref("level", "hospital.LevelManager"), "method": "UnlockLevel", "arg": 2})
    late = []
    if unlock == "PharmacyUnlock":
        # Shelves start empty: the doctor is shown where the medicine comes from.
        late.append({"target": ref("pharmacyOpener", "hospital.PharmacyUnlock"), "method": "DrugRoomOnboarding"})
    camera = dict(_follow=ref(unlock, "engine.Transform"), _orthoSizeOverride=9.0, _delay=0.6, _duration=1.2)
    if upgrade:
        camera["_upgradeEnabled"] = upgrade
    obj(unlock, unlock, pos=PAD_AT[unlock], active=False, components=[
        comp("hospital.UnlockCheck", _fullEnabled=[ref(s) for s in sells], _fullDisabled=[ref(s) for s in disables],
             _unlockZone=ref(pad, "hospital.UnlockZone"), _unlockCameraDirect=ref(unlock, "hospital.UnlockCameraDirect")),
        comp("hospital.UnlockCameraDirect", **camera),
        comp("hospital.UnlockZoneAnimControl", _unlockZone=ref(pad), _delay=0.25)])
    _pad_zone(pad, unlock, price, stars, drain, placement, free=free, sells=sells, disables=disables, actions=calls,
              nexts=[ref(n, "hospital.UnlockCameraDirect") for n in next_unlocks], bed_sfx=unlock.startswith("Bed"),
              upgrade=upgrade is not None, external=external, late=late, kind=unlock[:-len("Unlock")])


def _find(id):
    return next(o for o in objects if o["id"] == id)


def build_pharmacy_extras():
    """The counter's attendant and the pharmacy's opener and upgrade pads."""
    obj("pharmacyAttendant", "PharmacyAttendant", pos=(7.9, 0, -4.7), layer="Actor", components=[
        comp("hospital.PharmacyAIUnlock", _pharmacyZone=ref("pharmacyZone", "hospital.PharmacyZone"))]
        + looks("Capsule", (0.5, 1.6, 0.5), "Nurse", offset=(0, 0.8, 0)))
    obj("pharmacyOpener", "PharmacyOpener", components=[comp(
        "hospital.PharmacyUnlock", _pharmacyUnlockCheck=ref("PharmacyUnlock", "hospital.UnlockCheck"),
        _pharmacyRoom=ref("pharmacyCounter"), _drugRoom=ref("pharmacyDrugZone"),
        _drugZone=ref("pharmacyDrugZone", "engine.Transform"))])
    # The upgrade's key carries the counter's name ("1PharmacyCounterUpgradeCheck").
    zones = ["pharmacyUpgrade%d" % i for i in range(len(PHARMACY_UPGRADES))]
    obj("pharmacyUpgradeCheck", "PharmacyUpgrade", parent="pharmacyCounter", components=[comp(
        "hospital.PharmacyUpgradeCheck", _upgradeZones=[ref(z) for z in zones], _upgradeCam=ref("pharmacyUpgradeCam"),
        _upgradeVFX=ref("pharmacyUpgradeVFX", "engine.ParticleSystem"))])
    obj("pharmacyUpgradeVFX", "UpgradeVFX", parent="pharmacyCounter", pos=(0, 1.5, 0), components=[
        comp("engine.ParticleSystem", duration=1, loop=False, startLifetime=1, startSpeed=2, maxParticles=32, playOnAwake=False)])
    obj("pharmacyUpgradeCam", "CM PharmacyUpgrade", parent="cameras", pos=(7, 12, -13), rot=(50, 0, 0), active=False, components=[
        comp("engine.VirtualCamera", priority=30, fieldOfView=40, follow=ref("pharmacyCounter", "engine.Transform"),
             followBody={"followOffset": [0, 0, 0], "cameraDistance": 11.0})])
    for i, (zone, price) in enumerate(zip(zones, PHARMACY_UPGRADES)):
        obj(zone, "PharmacyUpgrade%d" % (i + 1), pos=PHARMACY_UPGRADE_AT, active=False)
        actions = [{"target": ref("pharmacyUpgradeCheck", "hospital.PharmacyUpgradeCheck"), "method": "SetLevel", "arg": i + 1},
                   {"target": ref("pharmacyUpgradeCheck", "hospital.PharmacyUpgradeCheck"), "method": "UpgradeCamera"}]
        nxt = [zones[i + 1]] if i + 1 < len(zones) else []
        _pad_zone(zone + "Pad", zone, price, 2, 3.0, 39, sells=nxt, actions=actions, upgrade=True, kind="PharmacyUpgrade",
                  active=True)
    return [zone + "Pad" for zone in zones]


def build_ward_upgrade():
    """The ward's upgrade: its decor per level, the two level pads and the option picker."""
    os.makedirs(os.path.join(RES, "data", "rooms"), exist_ok=True)
    write_json("data/rooms/Hospital1Ward", {"type": "hospital.ScriptableListUpgradeData",
                                            "fields": {"value": {"listLevels": WARD_LEVELS}}})
    write_json("data/rooms/UpgradeEnabled", {"type": "engine.data.BoolVariable", "fields": {"value": True}})
    write_json("materials/Decor", {"type": "engine.Material", "fields": {"color": [0.35, 0.7, 0.4, 1.0], "lit": True}})
    write_json("materials/DecorPremium", {"type": "engine.Material", "fields": {"color": [0.85, 0.65, 0.2, 1.0], "lit": True}})
    enabled = asset("data/rooms/UpgradeEnabled")
    obj("ward", "Ward", pos=(0, 0, 10.5))
    # Decor of each level: a plant by the north-west wall, plain or premium, taller each level.
    decor = []
    for level in range(len(WARD_LEVELS)):
        d = "wardDecor%d" % level
        decor.append(d)
        obj(d, "Decor%d" % level, parent="ward", active=level == 0, components=[
            comp("hospital.UpgradeOptionHandler", listMeshOptions=[ref(d + "Option%d" % o) for o in range(2)])])
        for o, material in enumerate(("Decor", "DecorPremium")):
            shape = looks("Cylinder", (0.5, 0.4 + 0.4 * level, 0.5), material, offset=(0, 0.2 + 0.2 * level, 0)) if level else []
            obj(d + "Option%d" % o, "Option%d" % o, parent=d, pos=(-7.2, 0, 1.8), active=o == 0, components=shape)
    levels = ["WardUpgrade1Unlock", "WardUpgrade2Unlock"]
    obj("wardUpgrade", "WardUpgrade", parent="ward", components=[comp(
        "hospital.RoomUpgradeCheck", _upgradeZones=[ref(u + "Pad", "hospital.UnlockZone") for u in levels],
        listBed=[ref("bed%d" % i, "hospital.Bed") for i in range(4)], listDecor=[ref(d) for d in decor],
        _roomRootTransform=ref("ward", "engine.Transform"), _upgradeVFX=ref("wardUpgradeVFX", "engine.ParticleSystem"),
        _dataRoomUpgrade=asset("data/rooms/Hospital1Ward"), _upgradeEnabled=enabled)])
    obj("wardUpgradeVFX", "UpgradeVFX", parent="ward", pos=(0, 1.5, -2), components=[
        comp("engine.ParticleSystem", duration=1, loop=False, startLifetime=1, startSpeed=2, maxParticles=32, playOnAwake=False)])
    room = ref("wardUpgrade", "hospital.RoomUpgradeCheck")
    # Level 1's pad shows with the last ward bed; level 2's once level 1's look is chosen.
    _pad(levels[0], 0, 0, 3.0, 43, False, [], [], actions=[{"target": room, "method": "UpgradeToLevel1"}],
         external=[{"target": ref(levels[1], "hospital.UnlockCameraDirect"), "method": "DirectCam", "arg": False}],
         upgrade=enabled)
    _pad(levels[1], 0, 0, 3.0, 43, False, [], [], actions=[{"target": room, "method": "UpgradeToLevel2"}], upgrade=enabled)

    # The picker: one slot per option, the second premium.
    _ui("roomUpgradePanel", "RoomUpgradePanel", "canvas", size=(900, 700), at=(0, -200))
    _ui("roomUpgradeView", "Picker", "roomUpgradePanel", size=(900, 700), extra=[
        comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.95]),
        comp("hospital.RoomUpgradeView", _slots=[ref("roomSlot%d" % i, "hospital.RoomSlotView") for i in range(2)],
             _lvlText=ref("roomUpgradeLevel", "engine.ui.Text"), _upgradeEnabled=enabled)])
    _find("roomUpgradeView")["transform"]["scale"] = [0, 0, 0]
    _ui("roomUpgradeLevel", "Level", "roomUpgradeView", anchor=(0.5, 1), size=(600, 80), at=(0, -60), extra=[_text("LEVEL 2", 48)])
    for i in range(2):
        slot = "roomSlot%d" % i
        _ui(slot, "Slot%d" % i, "roomUpgradeView", size=(380, 460), at=(-200 + 400 * i, -40), extra=[
            comp("engine.ui.Image", color=[0.3, 0.35, 0.5, 1])])
        _ui(slot + "Icon", "Preview", slot, size=(300, 220), at=(0, 90), extra=[
            comp("engine.ui.Image", color=[0.5, 0.8, 0.5, 1] if i == 0 else [0.9, 0.7, 0.3, 1]), _button([])])
        _ui(slot + "Income", "Income", slot, size=(300, 70), at=(0, -60), extra=[_text("x1", 40)])
        _ui(slot + "Price", "Price", slot, size=(300, 50), at=(0, -110), extra=[_text("AD" if i else "FREE", 32)])
        _ui(slot + "Choose", "Choose", slot, anchor=(0.5, 0), size=(260, 90), at=(0, 60), extra=[
            comp("engine.ui.Image", color=[0.3, 0.8, 0.4, 1] if i == 0 else [0.3, 0.6, 0.9, 1]), _button([])])
        _ui(slot + "Frame", "Frame", slot, size=(400, 480), active=False, extra=[
            comp("engine.ui.Image", color=[1, 1, 1, 0.3], raycastTarget=False)])
        _find(slot)["components"].append(comp(
            "hospital.RoomSlotView", _button=ref(slot + "Choose", "engine.ui.Button"), _roomIcon=ref(slot + "Icon", "engine.ui.Button"),
            _icon=ref(slot + "Icon", "engine.ui.Image"), _txtPrice=ref(slot + "Price", "engine.ui.Text"),
            _txtIncome=ref(slot + "Income", "engine.ui.Text"), _isPremium=i == 1, _imgFrameHighlight=ref(slot + "Frame")))
        _find(slot)["transform"]["scale"] = [0, 0, 0]
    _ui("roomUpgradeClose", "Close", "roomUpgradeView", anchor=(1, 1), size=(100, 100), at=(-60, -60), extra=[
        comp("engine.ui.Image", color=[0.9, 0.4, 0.4, 1]),
        _button([{"target": ref("roomUpgradeView", "hospital.RoomUpgradeView"), "method": "OnCloseButtonClick"}])])
    return levels


def build(objects):
    os.makedirs(os.path.join(RES, "data", "unlocks"), exist_ok=True)
    write_json("materials/UnlockPad", {"type": "engine.Material",
                                       "fields": {"color": [1.0, 0.85, 0.2, 0.6], "lit": False, "transparent": True}})
    write_json("materials/UnlockAd", {"type": "engine.Material",
                                      "fields": {"color": [0.4, 0.7, 1.0, 0.6], "lit": False, "transparent": True}})
    write_json("data/unlocks/Hospital1MainPrices", {"type": "hospital.ScriptableListInt",
                                                    "fields": {"value": {"list": [o[2] for o in ORDER]}}})
    write_json("data/unlocks/Hospital1NursePrices", {"type": "hospital.ScriptableListInt",
                                                     "fields": {"value": {"list": [o[2] for o in SIDE]}}})
    write_json("data/unlocks/Hospital1PharmacyPrices", {"type": "hospital.ScriptableListInt",
                                                        "fields": {"value": {"list": PHARMACY_UPGRADES}}})
    for name in ("MainProgress", "SubProgress"):
        write_json("data/unlocks/Hospital1" + name, {"type": "engine.data.IntVariable",
                                                     "fields": {"guid": "1" + name, "saved": True, "value": 0}})

    sold = [s for o in ORDER + SIDE for s in o[1]]
    _hide(objects, set(sold))

    # What the last two pads sell: the map zone and the sign of hospital 2's road.
    obj("mapZone", "MapZone", pos=(0, 0, -3.5), active=False, components=[comp(
        "hospital.MapZone", _zoneObject=ref("mapZoneVol"), _zoneCollider=ref("mapZoneVol", "hospital.ZoneCollider"))])
    obj("mapZoneVol", "Volume", parent="mapZone", layer="Zone", components=[
        comp("engine.BoxCollider", isTrigger=True, size=[1.8, 2, 1.8], center=[0, 1, 0]),
        comp("hospital.ZoneCollider")] + looks("Plane", (1.8, 1, 1.8), "UnlockAd", offset=(0, 0.03, 0), shadow=False))
    obj("hospital2Sign", "Hospital2Sign", pos=(3, 0, 0.6), active=False,
        components=looks("Box", (1.6, 1.2, 0.2), "UnlockAd", offset=(0, 0.6, 0)))
    obj("mapButtonUnlock", "MapButtonUnlock", parent="mapButton", components=[comp("hospital.MapButtonUnlock")])
    upgrade_pads = build_pharmacy_extras()
    _hide(objects, {"pharmacyAttendant", "pharmacyOpener"})

    for i, (unlock, sells, price, stars, drain, placement, free) in enumerate(ORDER):
        nexts = [ORDER[i + 1][0]] if i + 1 < len(ORDER) else []
        if unlock == "Bed4Unlock":
            nexts.append("WardUpgrade1Unlock")
        _pad(unlock, price, stars, drain, placement, free, sells, nexts, disables=DISABLES.get(unlock, ()))
    for unlock, sells, price, stars, drain, placement, free in SIDE:
        _pad(unlock, price, stars, drain, placement, free, sells, [])
    ward = build_ward_upgrade()
    unlock_pads.start_money((-1.5, 0, 1.0))

    unlocks = [o[0] for o in ORDER]
    obj("progression", "Progression", components=[
        comp("hospital.ZoneManager"),
        comp("hospital.UnlockManager", _mainUnlockData=asset("data/unlocks/Hospital1MainPrices"),
             _mainUnlockZones=[ref(u + "Pad", "hospital.UnlockZone") for u in unlocks],
             _nurseUnlockData=asset("data/unlocks/Hospital1NursePrices"),
             _nurseUnlockZones=[ref(o[0] + "Pad", "hospital.UnlockZone") for o in SIDE],
             _pharmacyUnlockData=asset("data/unlocks/Hospital1PharmacyPrices"),
             _pharmacyUnlockZones=[ref(p, "hospital.UnlockZone") for p in upgrade_pads]),
        comp("hospital.ProgressionManager", _beginMoneyStack=ref("startMoney"),
             _unlockChecks=[ref(u, "hospital.UnlockCheck") for u in unlocks + [o[0] for o in SIDE] + ward],
             _mainProgress=asset("data/unlocks/Hospital1MainProgress"),
             _subProgress=asset("data/unlocks/Hospital1SubProgress")),
        comp("hospital.AdController")])
    build_hud(objects)

# ---- The star bar, the upgrade rooms and screen, the upgrade tree and the ad offers ---------------
# Star levels begin at these counts of stars; reaching one pays its reward (a watched video x2).
STAR_REQUIRED = [0, 3, 8, 15, 24, 34]
STAR_REWARD = [0, 100, 250, 500, 1000, 2000]
# Upgrade rows: entry n is the price of level n (-1 ends the row); the values are the economy's.
PRICES = {"PlayerSpeedPrice": [0, 120, 300, 600, 1000, 1600, -1], "PlayerTreatmentPrice": [0, 150, 350, 700, 1200, 1800, -1],
          "StaffSpeedPrice": [0, 200, 450, 800, 1300, 2000, -1], "StaffTreatmentPrice": [0, 200, 450, 800, 1300, 2000, -1],
          "StaffEmployPrice": [0, 150, 400, -1]}
# The upgrade tree: +5 % speed, +10 % treatment, +10 % income and so on, cheap first.
TREE = [("MoveSpeed", 0.05, 0), ("TreatmentSpeed", 0.1, 150), ("Income", 0.1, 300), ("MoveSpeed", 0.05, 600),
        ("TreatmentSpeed", 0.1, 1000), ("Income", 0.15, 1600), ("MoveSpeed", 0.1, 2500), ("Income", 0.2, 4000)]


def _ui(id, name, parent, anchor=(0.5, 0.5), size=(100, 100), at=(0, 0), active=True, extra=()):
    obj(id, name, parent=parent, layer="UI", active=active, components=[
        comp("engine.ui.RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), sizeDelta=list(size),
             anchoredPosition=list(at))] + list(extra))


def _text(text, size=40):
    return comp("engine.ui.Text", text=text, fontSize=size)


def _button(calls):
    return comp("engine.ui.Button", onClick=calls)


def _pager(view):
    """A pager of two pages over the view, with its page buttons; returns the pages."""
    pager = "pager" + view
    clear = [0, 0, 0, 0]
    pages = [pager + "Page%d" % i for i in (1, 2)]
    _ui(pager, "Pager", "upgradeView" + view, size=(800, 900), extra=[
        comp("engine.ui.Image", color=clear),
        comp("hospital.PageSwiper", pageList=[ref(p) for p in pages], buttonNextPage=ref(pager + "Next"),
             buttonPrevPage=ref(pager + "Prev"), percentThreshold=0.2, easing=0.5)])
    for i, page in enumerate(pages):
        _ui(page, "Page%d" % (i + 1), pager, size=(800, 900), extra=[comp("engine.ui.Image", color=clear)])
    # Over the pager, so they take their own taps.
    _ui(pager + "Next", "NextPage", "upgradeView" + view, anchor=(1, 0.5), size=(80, 120), at=(-50, 0), active=False, extra=[
        comp("engine.ui.Image", color=[0.8, 0.8, 0.9, 1]), _button([{"target": ref(pager, "hospital.PageSwiper"), "method": "OnNextPage"}])])
    _ui(pager + "Prev", "PrevPage", "upgradeView" + view, anchor=(0, 0.5), size=(80, 120), at=(50, 0), active=False, extra=[
        comp("engine.ui.Image", color=[0.8, 0.8, 0.9, 1]), _button([{"target": ref(pager, "hospital.PageSwiper"), "method": "OnPrevPage"}])])
    return pages


def build_hud(objects):
    os.makedirs(os.path.join(RES, "data", "stars"), exist_ok=True)
    write_json("data/stars/Hospital1StarRequired", {"type": "hospital.ScriptableListInt", "fields": {"value": {"list": STAR_REQUIRED}}})
    write_json("data/stars/Hospital1StarReward", {"type": "hospital.ScriptableListInt", "fields": {"value": {"list": STAR_REWARD}}})
    for name in ("StarLevel", "StarCollected"):
        write_json("data/stars/Hospital1" + name, {"type": "engine.data.IntVariable",
                                                   "fields": {"guid": "1" + name, "saved": True, "value": 0}})
    for name, prices in PRICES.items():
        write_json("data/upgrades/Hospital1" + name, {"type": "hospital.ScriptableListInt", "fields": {"value": {"list": prices}}})
    up = lambda n: asset("data/upgrades/" + n)
    write_json("data/upgrades/Hospital1Progress", {"type": "hospital.ProgressUpgradeData", "fields": {
        "curLvSpeed": up("PlayerSpeedLevel"), "curLvTreatmentSpeed": up("PlayerTreatmentLevel"),
        "curLvSpeedStaff": up("StaffSpeedLevel"), "curLvTreatmentSpeedStaff": up("StaffTreatmentLevel"),
        "curLvEmployStaff": up("StaffAmountLevel")}})
    write_json("data/upgrades/Hospital1Prices", {"type": "hospital.UpgradePriceData", "fields": {
        "spdPrice": up("Hospital1PlayerSpeedPrice"), "treatmentSpeedPrice": up("Hospital1PlayerTreatmentPrice"),
        "spdPriceStaff": up("Hospital1StaffSpeedPrice"), "treatmentSpeedPriceStaff": up("Hospital1StaffTreatmentPrice"),
        "employPriceStaff": up("Hospital1StaffEmployPrice")}})
    write_json("data/upgrades/Hospital1Values", {"type": "hospital.UpgradeData", "fields": {
        "lvSpeedData": up("PlayerSpeedTable"), "lvTreatmentSpeedData": up("PlayerTreatmentTable"),
        "lvSpeedDataStaff": up("StaffSpeedTable"), "lvTreatmentSpeedDataStaff": up("StaffTreatmentTable"),
        "lvEmployDataStaff": up("StaffAmountTable")}})
    write_json("data/upgrades/UpgradeTree", {"type": "hospital.UpgradeTreeScriptable", "fields": {
        "NodeData": [{"nodeType": t, "nodeValue": v, "price": p} for t, v, p in TREE]}})

    # Star bar at the top of the HUD; the reward panel in the middle.
    _ui("starBar", "StarBar", "canvas", anchor=(0.5, 1), size=(420, 70), at=(0, -70), extra=[
        comp("engine.ui.Image", color=[0.2, 0.2, 0.3, 0.8])])
    _ui("starFill", "Fill", "starBar", size=(400, 50), extra=[
        {"type": "engine.ui.Image", "enabled": True, "fields": {"type": "Filled", "fillAmount": 0, "color": [1, 0.85, 0.2, 1]}}])
    _ui("starLevelText", "StarLevel", "starBar", anchor=(0, 0.5), size=(80, 70), at=(-20, 0), extra=[_text("1", 44)])
    _ui("starRequire", "Require", "starBar", size=(300, 60), extra=[_text("0 / 3", 36)])
    _ui("starLabel", "Star", "starBar", anchor=(1, 0.5), size=(70, 70), at=(20, 0), extra=[comp("engine.ui.Image", color=[1, 0.85, 0.2, 1])])
    # Shown with the first stars: an idle floor runs no particle pass.
    _ui("starEmitter", "StarEmitter", "canvas", active=False, extra=[
        comp("engine.ParticleSystem", duration=1, loop=False, startLifetime=3, startSpeed=200, startSize=30, rateOverTime=0,
             maxParticles=64, playOnAwake=False),
        comp("engine.UIParticleAttractor", particleSystem=ref("starEmitter", "engine.ParticleSystem"),
             target=ref("starLabel", "engine.Transform"), delay=0.3, maxSpeed=2500, destinationRadius=40)])
    _ui("starReward", "StarReward", "canvas", size=(700, 600), active=False, extra=[comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.95])])
    _ui("starRewardLevel", "Level", "starReward", anchor=(0.5, 1), size=(600, 90), at=(0, -80), extra=[_text("2", 60)])
    _ui("starRewardMoney", "Money", "starReward", size=(600, 90), at=(0, 60), extra=[_text("0", 56)])
    _ui("starClaim", "Claim", "starReward", anchor=(0.5, 0), size=(260, 110), at=(-150, 100), extra=[
        comp("engine.ui.Image", color=[0.3, 0.8, 0.4, 1]),
        _button([{"target": ref("stars", "hospital.UpdateLevelProgress"), "method": "OnClickClaim", "arg": 1.0}])])
    _ui("starWatch", "Watch", "starReward", anchor=(0.5, 0), size=(260, 110), at=(150, 100), extra=[
        comp("engine.ui.Image", color=[0.3, 0.6, 0.9, 1]),
        _button([{"target": ref("stars", "hospital.UpdateLevelProgress"), "method": "OnClickRvReward"}])])
    obj("stars", "StarProgress", components=[comp(
        "hospital.UpdateLevelProgress", imgFill=ref("starFill", "engine.ui.Image"), txtStarLevel=ref("starLevelText", "engine.ui.Text"),
        particleParentRect=ref("starEmitter", "engine.ui.RectTransform"), txtRequire=ref("starRequire", "engine.ui.Text"),
        label=ref("starLabel", "engine.Transform"), rewardBG=ref("starReward"), txtMoneyReward=ref("starRewardMoney", "engine.ui.Text"),
        txtStarLevelUp=ref("starRewardLevel", "engine.ui.Text"), particleStar=ref("starEmitter", "engine.ParticleSystem"),
        attractor=ref("starEmitter", "engine.UIParticleAttractor"),
        currentLevel=asset("data/stars/Hospital1StarLevel"), collectedStar=asset("data/stars/Hospital1StarCollected"),
        listStarRequired=asset("data/stars/Hospital1StarRequired"), listStarReward=asset("data/stars/Hospital1StarReward"),
        _levelRewardMultiplier=2.0, _canvas=ref("canvas", "engine.ui.Canvas"))])

    # Upgrade rooms: two pads in the doctor's office open the doctor's and the staff's screen.
    for i, (subject, label) in enumerate((("Player", "Doctor"), ("Staff", "Staff"))):
        pad = "upgradePad" + label
        obj(pad, label + "UpgradePad", parent="office", pos=(-0.5 + 1.5 * i, 0, -3.6), components=[comp(
            "hospital.UpgradeZone", _zoneObject=ref(pad + "Vol"), _zoneCollider=ref(pad + "Vol", "hospital.ZoneCollider"),
            upgradeSubject=subject, GAUGE_MAX_TIME=0.0)])
        obj(pad + "Vol", "Volume", parent=pad, layer="Zone", components=[
            comp("engine.BoxCollider", isTrigger=True, size=[1.4, 2, 1.4], center=[0, 1, 0]),
            comp("hospital.ZoneCollider")] + looks("Plane", (1.4, 1, 1.4), "UnlockAd", offset=(0, 0.03, 0), shadow=False))
    rows = []
    for view, entries in (("Doctor", [("Speed", "Player"), ("TreatmentSpeed", "Player")]),
                          ("Staff", [("Speed", "Staff"), ("TreatmentSpeed", "Staff"), ("Employ", "Staff")])):
        _ui("upgradeView" + view, view + "Upgrades", "canvas", size=(800, 900), active=False, extra=[
            comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.95])])
        # The staff's rows take two pages: speed and treatment, then hiring.
        pages = ["upgradeView" + view] if view == "Doctor" else _pager(view)
        for r, (kind, subject) in enumerate(entries):
            row = "row%s%s" % (view, kind)
            page, slot = (pages[0], r) if len(pages) == 1 else (pages[r // 2], r % 2)
            _ui(row, kind + "Row", page, anchor=(0.5, 1), size=(760, 180), at=(0, -130 - 200 * slot), extra=[
                _text(kind, 36)])
            _ui(row + "Buy", "Buy", row, anchor=(1, 0.5), size=(200, 100), at=(-340, 0), extra=[
                comp("engine.ui.Image", color=[0.3, 0.8, 0.4, 1]), _button([])])
            _ui(row + "Price", "Price", row + "Buy", size=(200, 80), extra=[_text("", 36)])
            _ui(row + "Ticket", "Free", row, anchor=(1, 0.5), size=(200, 100), at=(-110, 0), extra=[
                comp("engine.ui.Image", color=[0.3, 0.6, 0.9, 1]), _button([])])
            _ui(row + "TicketPrice", "Price", row + "Ticket", size=(200, 80), extra=[_text("", 36)])
            rows.append({"type": kind, "upgradeSubject": subject, "txtPrice": ref(row + "Price", "engine.ui.Text"),
                         "txtPriceAds": ref(row + "TicketPrice", "engine.ui.Text"), "btnClick": ref(row + "Buy", "engine.ui.Button"),
                         "btnUseTicket": ref(row + "Ticket", "engine.ui.Button")})
        _ui("upgradeClose" + view, "Close", "upgradeView" + view, anchor=(0.5, 0), size=(260, 100), at=(0, 80), extra=[
            comp("engine.ui.Image", color=[0.9, 0.4, 0.4, 1]),
            _button([{"target": ref("upgradeScreen", "hospital.ScreenUpgradePlayer"), "method": "HideView"}])])
    obj("upgradeScreen", "UpgradeScreen", components=[comp(
        "hospital.ScreenUpgradePlayer", upgradeViewPlayer=ref("upgradeViewDoctor"), upgradeViewStaff=ref("upgradeViewStaff"),
        pageSwiper=ref("pagerStaff", "hospital.PageSwiper"),
        staffUpgradeViewElements=rows, progressData=[asset("data/upgrades/Hospital1Progress")],
        priceData=[asset("data/upgrades/Hospital1Prices")], upgradeData=[asset("data/upgrades/Hospital1Values")])])

    # The upgrade tree: its button shows once the office is bought.
    _ui("treeButton", "TreeButton", "canvas", anchor=(0, 1), size=(120, 120), at=(90, -220), active=False, extra=[
        comp("engine.ui.Image", color=[0.6, 0.4, 0.9, 1]),
        _button([{"target": ref("tree", "hospital.UpgradeTreeManager"), "method": "Show"}])])
    _ui("treeButtonHint", "Hint", "treeButton", size=(160, 160), active=False, extra=[comp("engine.ui.Image", color=[1, 1, 1, 0.4])])
    # The hint only darkens: taps still reach the star panel and the floor.
    _ui("treeDark1", "Dark1", "canvas", size=(4000, 4000), active=False, extra=[
        comp("engine.ui.Image", color=[0, 0, 0, 0.5], raycastTarget=False)])
    _ui("treePanel", "UpgradeTree", "canvas", size=(800, 1100), active=False, extra=[comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.97])])
    _ui("treeDark2", "Dark2", "treePanel", size=(800, 1100), active=False, extra=[
        comp("engine.ui.Image", color=[0, 0, 0, 0.4], raycastTarget=False)])
    _ui("treeMask", "Window", "treePanel", size=(700, 700), at=(0, 80))
    _ui("treeContent", "Content", "treeMask", anchor=(0.5, 1), size=(700, 200 * (len(TREE) + 1)), extra=[
        comp("engine.ui.VerticalLayoutGroup")])
    _ui("treeLevel", "Level", "treePanel", anchor=(0.5, 1), size=(600, 80), at=(0, -60), extra=[_text("LEVEL 1", 48)])
    _ui("treeCost", "Cost", "treePanel", anchor=(0.5, 0), size=(200, 70), at=(-120, 230), extra=[_text("FREE", 40)])
    _ui("treeSlash", "Slash", "treePanel", anchor=(0.5, 0), size=(40, 70), at=(0, 230), extra=[_text("/", 40)])
    _ui("treePrice", "Price", "treePanel", anchor=(0.5, 0), size=(200, 70), at=(120, 230), extra=[_text("", 40)])
    _ui("treeUpgrade", "Upgrade", "treePanel", anchor=(0.5, 0), size=(300, 110), at=(0, 120), extra=[
        comp("engine.ui.Image", color=[0.3, 0.8, 0.4, 1]), _button([])])
    _ui("treeUpgradeHint", "Hint", "treeUpgrade", size=(340, 150), active=False, extra=[comp("engine.ui.Image", color=[1, 1, 1, 0.4])])
    _ui("treeClose", "Close", "treePanel", anchor=(1, 1), size=(100, 100), at=(-60, -60), extra=[
        comp("engine.ui.Image", color=[0.9, 0.4, 0.4, 1]), _button([])])
    _ui("treeNode", "Node", "treeContent", size=(600, 180), active=False, extra=[
        comp("engine.ui.Image", color=[0.3, 0.35, 0.5, 1]), comp("hospital.UpgradeNode", _levelText=ref("treeNodeLevel", "engine.ui.Text"),
                                                                 _valueText=ref("treeNodeValue", "engine.ui.Text"),
                                                                 _infoText=ref("treeNodeInfo", "engine.ui.Text"),
                                                                 _imgTick=ref("treeNodeTick", "engine.ui.Image"))])
    _ui("treeNodeLevel", "Level", "treeNode", anchor=(0, 0.5), size=(140, 60), at=(80, 0), extra=[_text("", 32)])
    _ui("treeNodeValue", "Value", "treeNode", size=(160, 60), at=(-40, 20), extra=[_text("", 40)])
    _ui("treeNodeInfo", "Info", "treeNode", size=(300, 50), at=(-40, -40), extra=[_text("", 28)])
    _ui("treeNodeTick", "Tick", "treeNode", anchor=(1, 0.5), size=(60, 60), at=(-60, 0), extra=[
        {"type": "engine.ui.Image", "enabled": False, "fields": {"color": [0.3, 0.9, 0.4, 1]}}])
    obj("tree", "UpgradeTreeManager", components=[comp(
        "hospital.UpgradeTreeManager", _upgradeTreeValue=asset("data/upgrades/UpgradeTree"), _treeRect=ref("treePanel"),
        _scrollingPanel=ref("treeContent", "engine.ui.RectTransform"), _scrollMask=ref("treeMask", "engine.ui.RectTransform"),
        _snapOffset=2.5, _buttonShow=ref("treeButton"), _buttonClose=ref("treeClose", "engine.ui.Button"),
        _buttonUpgrade=ref("treeUpgrade", "engine.ui.Button"), _nodeTemplate=ref("treeNode"),
        _container=ref("treeContent", "engine.Transform"), _nodeCostText=ref("treeCost", "engine.ui.Text"),
        _nodePriceText=ref("treePrice", "engine.ui.Text"), _nodeSlashText=ref("treeSlash", "engine.ui.Text"),
        _nodeLevelText=ref("treeLevel", "engine.ui.Text"), _BGdark1=ref("treeDark1"), _BGdark2=ref("treeDark2"))])

    # Ad offers: the reward panels, the boost badge, the area pop-ups appear in, and the point of
    # progress (the second bed) from which the offers come.
    for kind in ("Money", "Boost"):
        panel = "adPanel" + kind
        _ui(panel, kind + "RewardPanel", "canvas", size=(700, 520), active=False, extra=[comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.95])])
        _ui(panel + "Text", "Amount", panel, size=(600, 90), at=(0, 80), extra=[_text("+0" if kind == "Money" else "x2 SPEED", 56)])
        _ui(panel + "Watch", "Watch", panel, anchor=(0.5, 0), size=(260, 110), at=(-150, 100), extra=[
            comp("engine.ui.Image", color=[0.3, 0.6, 0.9, 1]), comp("hospital.PopUpButton"),
            _button([{"target": ref(panel + "Watch", "hospital.PopUpButton"), "method": "RewardButton"}])])
        _ui(panel + "Close", "Close", panel, anchor=(0.5, 0), size=(260, 110), at=(150, 100), extra=[
            comp("engine.ui.Image", color=[0.6, 0.6, 0.6, 1]), comp("hospital.PopUpButton"),
            _button([{"target": ref(panel + "Close", "hospital.PopUpButton"), "method": "CloseButton"}])])
        _ui(panel + "Unavailable", "Unavailable", panel, size=(700, 520), extra=[comp("engine.ui.Image", color=[0, 0, 0, 0.4])])
    _ui("boostBadge", "BoostBadge", "canvas", anchor=(1, 1), size=(160, 80), at=(-110, -220), active=False, extra=[
        {"type": "engine.ui.Image", "enabled": True, "fields": {"type": "Filled", "fillAmount": 1, "color": [0.3, 0.6, 0.9, 1]}}])
    _ui("boostBadgeText", "Time", "boostBadge", size=(160, 80), extra=[_text("03:00", 36)])
    for c in next(o for o in objects if o["id"] == "progression")["components"]:
        if c["type"] == "hospital.AdController":
            c["fields"].update({"_moneyPopUp": ref("adPanelMoney"), "_moneyUnavailable": ref("adPanelMoneyUnavailable"),
                                "_moneyText": ref("adPanelMoneyText", "engine.ui.Text"), "_boostPopUp": ref("adPanelBoost"),
                                "_boostUnavailable": ref("adPanelBoostUnavailable"), "_speedBoostDuration": 180.0,
                                "_speedBoostTimerText": ref("boostBadgeText", "engine.ui.Text"), "_speedBoostTimerUI": ref("boostBadge"),
                                "_speedBoostTimerImage": ref("boostBadge", "engine.ui.Image")})
    # Between the beds and the middle of the floor, clear of where the doctor starts.
    obj("adArea", "AdArea", pos=(0, 0, 6.6), layer="Zone", components=[
        comp("engine.BoxCollider", isTrigger=True, size=[14, 2, 2.6], center=[0, 1, 0]), comp("hospital.AdPopUpZone", Placement=15)])
    obj("adUnlocker", "AdUnlocker", parent="bed1", components=[comp("hospital.AdUnlocker")])
    for kind in ("Money", "Boost"):
        write_json("templates/pool/%sPopUp" % kind, {"template": True, "objects": [
            {"id": "root", "name": kind + "PopUp", "parent": None, "active": True, "layer": "Default", "tag": "Untagged",
             "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
             "components": [comp("hospital.PopUpReward", Type=kind, _popUpZone=ref("zone", "hospital.PopUpZone"),
                                 _popUpContent=ref("content"), _layerMask=1)]},
            {"id": "content", "name": "Content", "parent": "root", "active": False, "layer": "Default", "tag": "Untagged",
             "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
             "components": looks("Cylinder", (0.9, 0.2, 0.9), "Money" if kind == "Money" else "UnlockAd", offset=(0, 0.6, 0))},
            {"id": "zone", "name": "PopUpZone", "parent": "root", "active": True, "layer": "Default", "tag": "Untagged",
             "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
             "components": [comp("hospital.PopUpZone", _zoneObject=ref("zoneVol"), _zoneCollider=ref("zoneVol", "hospital.ZoneCollider"),
                                 _popup=ref("root", "hospital.PopUpReward"))]},
            {"id": "zoneVol", "name": "Volume", "parent": "zone", "active": True, "layer": "Zone", "tag": "Untagged",
             "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
             "components": [comp("engine.BoxCollider", isTrigger=True, size=[1.4, 2, 1.4], center=[0, 1, 0]),
                            comp("hospital.ZoneCollider")]}]})

"""Hospital 1's progression: the starting money, the unlock pads in buying order from an empty floor
to hospital 2, their prices, stars and reveal shots, and the managers that restore them.

build(objects) runs after the floor is built: it hides what the pads sell and adds the pads.
"""
import os

import progress_parts
import unlock_pads
import wing_unlocks
from scenegen import RES, objects, obj, comp, ref, asset, looks, write_json

# Buying order: (unlock name, what it shows, price, stars, drain seconds, rewarded placement, free).
# Prices follow hospital 1's income: a ward bed pays 20 to 40 a patient, an emergency bed 60 to
# 100 and the desk 10.
PHARMACY = wing_unlocks.PHARMACY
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
# The medicine nurse's unlock, built with the pharmacy: the refills reveal it, and a restart puts it
# back and in the opening tour like every other unlock.
MEDICINE_NURSE = "pharmacyMedNurseUnlock"
# The pharmacy's upgrades: +1 medicine a restock and a 25 % faster counter each.
PHARMACY_UPGRADES = [900, 1800]
# Hospital 1's ward as one room: level 1 and 2 pay more per bed; each level offers a plain look
# and a premium one that needs a rewarded video.
WARD_LEVELS = [{"price": 0, "listOptions": [{"income": 1.0}]},
               {"price": 1200, "listOptions": [{"income": 1.25}, {"income": 1.5}]},
               {"price": 2500, "listOptions": [{"income": 1.5}, {"income": 2.0}]}]
# The emergency room's levels, on sale once its third bed is bought: an emergency bed pays 60 to 100
# a patient, so a level costs a little more than the bed before it. Level 1 hangs lights over the
# beds in place of the wall lamps; level 2 brings the beds forward and apart under lights of their
# own, with supply cabinets along the north wall behind them. Each level's plain look or the premium
# one (a rewarded video) raises what the emergency beds pay.
ER_LEVELS = [{"price": 0, "listOptions": [{"income": 1.0}]},
             {"price": 1800, "listOptions": [{"income": 1.25}, {"income": 1.5}]},
             {"price": 3600, "listOptions": [{"income": 1.5}, {"income": 2.0}]}]
# Where the emergency beds stand at each level (the wing builds them at level 0's places) and where
# the upgrade view looks.
ER_BEDS_AT = [[(14.5, 0, 10.2), (18.1, 0, 10.2), (21.7, 0, 10.2)]] * 2 + [[(13.9, 0, 9.2), (18.1, 0, 9.2), (22.3, 0, 9.2)]]
ER_VIEW_AT = [(18.1, 0, 8.5)] * 2 + [(18.1, 0, 7.5)]
# Where each pad lies: in front of what it sells, clear of its bed and money zones; the map's
# north-east of its zone beside the next pad, off the doctor's way from the shelves to the desk,
# so neither that way nor his rounds cross his map zone to reach it.
PAD_AT = {
    "ReceptionUnlock": (-3, 0, 2.6), "Bed1Unlock": (-4.3, 0, 8.5), "ChairsUnlock": (-8.2, 0, -1.2),
    "Bed2Unlock": (-1.1, 0, 8.5), "Bed3Unlock": (2.1, 0, 8.5), "OfficeUnlock": (8.5, 0, 9.0),
    "Bed4Unlock": (5.3, 0, 8.5), "PharmacyUnlock": (7.0, 0, -4.3), "BedMultiple1Unlock": (6.3, 0, 3),
    "ERUnlock": (10.2, 0, 5.2), "ERBed2Unlock": (18.1, 0, 5.0), "PharmacyAIUnlock": (8.7, 0, -3.9),
    "ERBed3Unlock": (21.7, 0, 5.0), "MapUnlock": (4.8, 0, -1.0), "Hospital2Unlock": (3, 0, -0.8),
    "ERNursesUnlock": (15.0, 0, 1.5), "WardUpgrade1Unlock": (-7.2, 0, 8.5), "WardUpgrade2Unlock": (-7.2, 0, 8.5),
    # South of the emergency nurses' posts, away from the beds and the doors the doctor uses.
    "ERUpgrade1Unlock": (18.8, 0, 1.2), "ERUpgrade2Unlock": (18.8, 0, 1.2),
}
# In the pharmacy's back corner past the medicine store: off the doctor's ways between the store,
# the shelves and the desk.
PHARMACY_UPGRADE_AT = (10.2, 0, -6.3)
# The upgrade rooms' pads, in the office's space (the office stands at (9, 0, 11)). Both lie against
# the north wall, north of the ward beds' zones and of the way into the emergency wing, so the
# doctor's rounds never stop on one: his own in the north-east corner, the staff's behind the
# nurses' posts.
UPGRADE_PAD_AT = ((1.2, 0, 1.2), (-2.2, 0, 1.3))


def _hide(objects, ids):
    for o in objects:
        if o["id"] in ids:
            o["active"] = False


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
        late.append(wing_unlocks.drug_room_onboarding())
    unlock_pads.unlockable(unlock, PAD_AT[unlock], price, stars, drain, placement, calls, free=free, sells=sells,
                           disables=disables, nexts=next_unlocks, external=external, late=late, upgrade=upgrade)


def build_pharmacy_extras():
    """The counter's attendant and the pharmacy's opener and upgrade pads."""
    wing_unlocks.pharmacy_opener()
    return wing_unlocks.pharmacy_upgrades(PHARMACY_UPGRADES, PHARMACY_UPGRADE_AT)


def build_ward_upgrade():
    """The ward's upgrade: its decor per level, the two level pads and the option picker."""
    return progress_parts.ward_upgrade(1, WARD_LEVELS, ["bed%d" % i for i in range(4)], PAD_AT["WardUpgrade1Unlock"],
                                       (-7.2, 0, 1.8))


def build_er_upgrade():
    """The emergency room's upgrade: the places of its beds and view per level, the expansions of
    levels 1 and 2, the decor per level and the two level pads. The ward's picker serves it too."""
    write_json("data/rooms/Hospital1ER", {"type": "hospital.ScriptableListUpgradeData",
                                          "fields": {"value": {"listLevels": ER_LEVELS}}})
    enabled = asset("data/rooms/UpgradeEnabled")
    beds = ["erBed%d" % i for i in range(3)]
    # The keys carry the room's name ("1EmergencyRoomUpgradeCheckLevel").
    obj("erRoom", "EmergencyRoom")
    obj("erView", "ERView", pos=ER_VIEW_AT[0])
    # Lamps on the north wall at level 0, lights over the beds from level 1 (level 2's over the beds'
    # new places) and the cabinets behind the beds from level 2: all clear of the beds' zones,
    # stacks and stretcher stops.
    obj("erLamps", "WallLamps", parent="erRoom")
    for i, (x, _, _) in enumerate(ER_BEDS_AT[0]):
        obj("erLamp%d" % i, "Lamp%d" % (i + 1), parent="erLamps", pos=(x, 2.2, 12.9),
            components=looks("Box", (0.5, 0.3, 0.15), "Medicine", shadow=False))
    for level in (1, 2):
        lights = "erLights%d" % level
        obj(lights, "OverheadLights%d" % level, parent="erRoom", active=False)
        for i, (x, _, z) in enumerate(ER_BEDS_AT[level]):
            obj(lights + "Light%d" % i, "Light%d" % (i + 1), parent=lights, pos=(x, 3.1, z),
                components=looks("Cylinder", (0.8, 0.08, 0.8), "Medicine", shadow=False))
    obj("erCabinets", "SupplyCabinets", parent="erRoom", active=False)
    for i, x in enumerate((13.0, 15.4, 20.8, 23.2)):
        obj("erCabinet%d" % i, "Cabinet%d" % (i + 1), parent="erCabinets", pos=(x, 0, 12.5),
            components=looks("Box", (1.4, 1.8, 0.8), "Shelf", offset=(0, 0.9, 0)))
    expansions = [None]
    for level, (disables, enables) in ((1, (["erLamps"], ["erLights1"])), (2, (["erLights1"], ["erLights2", "erCabinets"]))):
        e = "erExpansion%d" % level
        expansions.append(e)
        obj(e, "Expansion%d" % level, parent="erRoom", active=False, components=[
            comp("hospital.ExpansionChanges", _disables=[ref(d) for d in disables], _enables=[ref(n) for n in enables])])
    infos = []
    for level in range(len(ER_LEVELS)):
        info = "erLevel%dInfo" % level
        infos.append(info)
        obj(info, "Level%d" % level, parent="erRoom", components=[comp(
            "hospital.UpgradeERInfo", camRootTransform=ref(info + "View", "engine.Transform"),
            bedTransforms=[ref(info + "Bed%d" % i, "engine.Transform") for i in range(len(beds))],
            **({"expansionChanges": ref(expansions[level], "hospital.ExpansionChanges")} if expansions[level] else {}))])
        obj(info + "View", "ViewAt", parent=info, pos=ER_VIEW_AT[level])
        for i, at in enumerate(ER_BEDS_AT[level]):
            obj(info + "Bed%d" % i, "Bed%dAt" % (i + 1), parent=info, pos=at)
    # A monitor at each bed's head from level 1, plain or premium; taller at level 2, by the beds' new places.
    decor = []
    for level in range(len(ER_LEVELS)):
        d = "erDecor%d" % level
        decor.append(d)
        obj(d, "Decor%d" % level, parent="erRoom", active=level == 0, components=[
            comp("hospital.UpgradeOptionHandler", listMeshOptions=[ref(d + "Option%d" % o) for o in range(2)])])
        for o, material in enumerate(("Decor", "DecorPremium")):
            obj(d + "Option%d" % o, "Option%d" % o, parent=d, active=o == 0)
            if not level:
                continue
            for i, (x, y, z) in enumerate(ER_BEDS_AT[level]):
                obj(d + "Option%dMonitor%d" % (o, i), "Monitor%d" % (i + 1), parent=d + "Option%d" % o, pos=(x + 0.4, 0, z + 1.45),
                    components=looks("Box", (0.4, 0.9 + 0.4 * level, 0.4), material, offset=(0, 0.45 + 0.2 * level, 0)))
    levels = ["ERUpgrade1Unlock", "ERUpgrade2Unlock"]
    obj("erUpgrade", "ERUpgrade", parent="erRoom", components=[comp(
        "hospital.RoomUpgradeCheckER", _upgradeZones=[ref(u + "Pad", "hospital.UnlockZone") for u in levels],
        listBed=[ref(b, "hospital.Bed") for b in beds], listDecor=[ref(d) for d in decor],
        _roomRootTransform=ref("erView", "engine.Transform"), _upgradeVFX=ref("erUpgradeVFX", "engine.ParticleSystem"),
        _dataRoomUpgrade=asset("data/rooms/Hospital1ER"), _upgradeEnabled=enabled,
        _ERBeds=[ref(b, "engine.Transform") for b in beds], _upgradeERInfos=[ref(i, "hospital.UpgradeERInfo") for i in infos])])
    obj("erUpgradeVFX", "UpgradeVFX", parent="erView", pos=(0, 1.5, 0), components=[
        comp("engine.ParticleSystem", duration=1, loop=False, startLifetime=1, startSpeed=2, maxParticles=32, playOnAwake=False)])
    room = ref("erUpgrade", "hospital.RoomUpgradeCheckER")
    for i, unlock in enumerate(levels):
        calls = [{"target": ref(unlock, "hospital.UnlockCheck"), "method": "FullUnlock"},
                 {"target": room, "method": "SetLevelER", "arg": i + 1},
                 {"target": room, "method": "UpgradeToLevel%d" % (i + 1)}]
        external = [{"target": ref(levels[1], "hospital.UnlockCameraDirect"), "method": "DirectCam", "arg": False}] if i == 0 else []
        # The price is the level record's; the room upgrade sets it.
        unlock_pads.unlockable(unlock, PAD_AT[unlock], 0, 0, 3.0, 43, calls, external=external, upgrade=enabled)
    return levels


def build(objects):
    os.makedirs(os.path.join(RES, "data", "unlocks"), exist_ok=True)
    write_json("materials/UnlockPad", {"type": "engine.Material",
                                       "fields": {"color": [1.0, 0.85, 0.2, 0.6], "lit": False, "transparent": True}})
    write_json("materials/UnlockAd", {"type": "engine.Material",
                                      "fields": {"color": [0.4, 0.7, 1.0, 0.6], "lit": False, "transparent": True}})
    unlock_pads.unlock_data(1, [o[2] for o in ORDER], PHARMACY_UPGRADES, nurse_prices=[o[2] for o in SIDE])

    sold = [s for o in ORDER + SIDE for s in o[1]]
    _hide(objects, set(sold))

    # What the last two pads sell: the map zone and the sign of hospital 2's road.
    progress_parts.map_zone((0, 0, -3.5))
    obj("hospital2Sign", "Hospital2Sign", pos=(3, 0, 0.6), active=False,
        components=looks("Box", (1.6, 1.2, 0.2), "UnlockAd", offset=(0, 0.6, 0)))
    progress_parts.map_button_unlock()
    upgrade_pads = build_pharmacy_extras()

    for i, (unlock, sells, price, stars, drain, placement, free) in enumerate(ORDER):
        nexts = [ORDER[i + 1][0]] if i + 1 < len(ORDER) else []
        if unlock == "Bed4Unlock":
            nexts.append("WardUpgrade1Unlock")
        if unlock == "ERBed3Unlock":
            nexts.append("ERUpgrade1Unlock")
        _pad(unlock, price, stars, drain, placement, free, sells, nexts, disables=DISABLES.get(unlock, ()))
    for unlock, sells, price, stars, drain, placement, free in SIDE:
        _pad(unlock, price, stars, drain, placement, free, sells, [])
    ward = build_ward_upgrade() + build_er_upgrade()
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
             _unlockChecks=[ref(u, "hospital.UnlockCheck") for u in unlocks + [o[0] for o in SIDE] + [MEDICINE_NURSE] + ward],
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
# The upgrade tree: the nodes every hospital's tree begins with.
TREE = progress_parts.TREE


def build_hud(objects):
    progress_parts.star_data(1, STAR_REQUIRED, STAR_REWARD)
    progress_parts.upgrade_data(1, PRICES, ("PlayerSpeedLevel", "PlayerTreatmentLevel", "StaffSpeedLevel", "StaffTreatmentLevel",
                                            "StaffAmountLevel"))
    progress_parts.tree_data("UpgradeTree", TREE)
    progress_parts.star_bar(1)
    progress_parts.upgrade_rooms([1], pad_at=UPGRADE_PAD_AT)
    progress_parts.upgrade_tree("UpgradeTree", len(TREE))
    # The pop-ups' area lies between the beds and the middle of the floor, clear of where the doctor
    # starts; the offers and the bottom banner come with the second bed.
    progress_parts.ad_offers((0, 0, 6.6), (14, 2.6), "bed1", banner_parent="bed1")

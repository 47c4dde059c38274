"""Hospital 1's progression: the starting money, the unlock pads in buying order from an empty floor
to hospital 2, their prices, stars and reveal shots, and the managers that restore them.

build(objects) runs after the floor is built: it hides what the pads sell and adds the pads.
"""
import os

from scenegen import RES, obj, comp, ref, asset, looks, write_json

# Buying order: (unlock name, what it shows, price, stars, drain seconds, rewarded placement, free).
# Prices follow hospital 1's income: a bed pays 20 to 40 and the desk 10 per patient.
ORDER = [
    ("ReceptionUnlock", ["reception"], 0, 1, 2.0, 0, True),
    ("Bed1Unlock", ["bed0"], 50, 2, 1.5, 21, False),
    ("ChairsUnlock", ["chair%d" % i for i in range(6)], 80, 1, 1.5, 18, False),
    ("Bed2Unlock", ["bed1"], 150, 2, 2.0, 23, False),
    ("Bed3Unlock", ["bed2"], 250, 2, 2.0, 25, False),
    ("OfficeUnlock", ["office"], 400, 3, 2.5, 40, False),
    ("Bed4Unlock", ["bed3"], 500, 2, 2.5, 27, False),
    ("BedMultiple1Unlock", ["bedGroup"], 800, 3, 3.0, 3, False),
    ("MapUnlock", ["mapZone"], 1000, 3, 3.0, 15, False),
    ("Hospital2Unlock", ["hospital2Sign"], 2000, 5, 3.5, 42, False),
]
# Where each pad lies: in front of what it sells, clear of its bed and money zones.
PAD_AT = {
    "ReceptionUnlock": (-3, 0, 2.6), "Bed1Unlock": (-4.3, 0, 8.5), "ChairsUnlock": (-8.2, 0, -1.2),
    "Bed2Unlock": (-1.1, 0, 8.5), "Bed3Unlock": (2.1, 0, 8.5), "OfficeUnlock": (8.5, 0, 9.0),
    "Bed4Unlock": (5.3, 0, 8.5), "BedMultiple1Unlock": (6.3, 0, 3), "MapUnlock": (3, 0, -3.5),
    "Hospital2Unlock": (6, 0, -3.5),
}


def _filled():
    """A fill image (its "type" field cannot be a keyword of comp)."""
    return {"type": "engine.ui.Image", "enabled": True, "fields": {"type": "Filled", "fillAmount": 0}}


def _hide(objects, ids):
    for o in objects:
        if o["id"] in ids:
            o["active"] = False


def _pad(unlock, index, price, stars, drain, placement, free, sells, next_unlock):
    """The unlockable `unlock` (revealed by its shot) with its pad child."""
    pad = unlock + "Pad"
    vol = pad + "Vol"
    actions = [{"target": ref(unlock, "hospital.UnlockCheck"), "method": "FullUnlock"}]
    if unlock == "ReceptionUnlock":
        # The floor opens with the desk: the first patient comes once it is bought.
        actions.append({"target": ref("patients", "hospital.PatientManager"), "method": "StartSummoningPatient"})
    if unlock == "MapUnlock":
        actions.append({"target": ref("mapButtonUnlock", "hospital.MapButtonUnlock"), "method": "UnlockMap"})
    if unlock == "Hospital2Unlock":
        actions.append({"target": ref("level", "hospital.LevelManager"), "method": "UnlockLevel", "arg": 2})
    nexts = [ref(next_unlock, "hospital.UnlockCameraDirect")] if next_unlock else []
    obj(unlock, unlock, pos=PAD_AT[unlock], active=False, components=[
        comp("hospital.UnlockCheck", _fullEnabled=[ref(s) for s in sells], _unlockZone=ref(pad, "hospital.UnlockZone"),
             _unlockCameraDirect=ref(unlock, "hospital.UnlockCameraDirect")),
        comp("hospital.UnlockCameraDirect", _follow=ref(unlock, "engine.Transform"), _orthoSizeOverride=9.0, _delay=0.6,
             _duration=1.2),
        comp("hospital.UnlockZoneAnimControl", _unlockZone=ref(pad), _delay=0.25)])
    obj(pad, "Pad", parent=unlock, active=False, components=[comp(
        "hospital.UnlockZone", _zoneObject=ref(vol), _zoneCollider=ref(vol, "hospital.ZoneCollider"),
        _canvas=ref(pad + "Label", "engine.ui.Canvas"), _moneyText=ref(pad + "Price", "engine.ui.Text"),
        _fill=ref(pad + "Fill", "engine.ui.Image"), _starReward=stars, _toBeUnlocked=[ref(s) for s in sells],
        _unlockActions=actions, _timeNeeded=drain, _cost=price, _isBedSFX=unlock.startswith("Bed"),
        _normal=ref(pad + "Normal"), _adReward=ref(pad + "Ad"), _fillAd=ref(pad + "AdFill", "engine.ui.Image"),
        _transactionType=unlock[:-len("Unlock")], _adPlacement=placement, _isFree=free, _nextUnlocks=nexts)])
    obj(vol, "Volume", parent=pad, layer="Zone", tag="UnlockZone", components=[
        comp("engine.BoxCollider", isTrigger=True, size=[1.6, 2, 1.6], center=[0, 1, 0]),
        comp("hospital.ZoneCollider")] + looks("Plane", (1.6, 1, 1.6), "UnlockPad", offset=(0, 0.03, 0), shadow=False))
    obj(pad + "Normal", "Normal", parent=pad, components=looks("Box", (1.2, 0.05, 1.2), "UnlockPad", shadow=False))
    obj(pad + "Ad", "AdReward", parent=pad, active=False, components=looks("Box", (1.2, 0.05, 1.2), "UnlockAd", shadow=False))
    obj(pad + "Label", "Label", parent=pad, pos=(0, 1.6, 0), components=[
        comp("engine.ui.RectTransform", sizeDelta=[2, 1]), comp("engine.ui.Canvas", sortingOrder=2)])
    obj(pad + "Price", "Price", parent=pad + "Label", components=[
        comp("engine.ui.RectTransform", sizeDelta=[2, 0.6]), comp("engine.ui.Text", text=str(price), fontSize=40)])
    obj(pad + "Fill", "Fill", parent=pad + "Label", components=[
        comp("engine.ui.RectTransform", sizeDelta=[2, 0.2]), _filled()])
    obj(pad + "AdFill", "AdFill", parent=pad + "Ad", components=[
        comp("engine.ui.RectTransform", sizeDelta=[2, 0.2]), _filled()])


def build(objects):
    os.makedirs(os.path.join(RES, "data", "unlocks"), exist_ok=True)
    write_json("materials/UnlockPad", {"type": "engine.Material",
                                       "fields": {"color": [1.0, 0.85, 0.2, 0.6], "lit": False, "transparent": True}})
    write_json("materials/UnlockAd", {"type": "engine.Material",
                                      "fields": {"color": [0.4, 0.7, 1.0, 0.6], "lit": False, "transparent": True}})
    write_json("data/unlocks/Hospital1MainPrices", {"type": "hospital.ScriptableListInt",
                                                    "fields": {"value": {"list": [o[2] for o in ORDER]}}})
    for name in ("MainProgress", "SubProgress"):
        write_json("data/unlocks/Hospital1" + name, {"type": "engine.data.IntVariable",
                                                     "fields": {"guid": "1" + name, "saved": True, "value": 0}})

    sold = [s for o in ORDER for s in o[1]]
    _hide(objects, set(sold))

    # What the last two pads sell: the map zone and the sign of hospital 2's road.
    obj("mapZone", "MapZone", pos=(0, 0, -3.5), active=False, components=[comp(
        "hospital.MapZone", _zoneObject=ref("mapZoneVol"), _zoneCollider=ref("mapZoneVol", "hospital.ZoneCollider"))])
    obj("mapZoneVol", "Volume", parent="mapZone", layer="Zone", components=[
        comp("engine.BoxCollider", isTrigger=True, size=[1.8, 2, 1.8], center=[0, 1, 0]),
        comp("hospital.ZoneCollider")] + looks("Plane", (1.8, 1, 1.8), "UnlockAd", offset=(0, 0.03, 0), shadow=False))
    obj("hospital2Sign", "Hospital2Sign", pos=(6, 0, -5.5), active=False,
        components=looks("Box", (1.6, 1.2, 0.2), "UnlockAd", offset=(0, 0.6, 0)))
    obj("mapButtonUnlock", "MapButtonUnlock", parent="mapButton", components=[comp("hospital.MapButtonUnlock")])

    for i, (unlock, sells, price, stars, drain, placement, free) in enumerate(ORDER):
        nxt = ORDER[i + 1][0] if i + 1 < len(ORDER) else None
        _pad(unlock, i, price, stars, drain, placement, free, sells, nxt)

    # The starting money: collecting it starts the progression and shows the first pad.
    obj("startMoney", "StartMoney", pos=(-1.5, 0, 1.0))
    obj("startMoneyRoot", "StackRoot", parent="startMoney")
    slots = ["startMoneySlot%d" % i for i in range(4)]
    obj("startMoneyStack", "MoneyStack", parent="startMoneyRoot", components=[comp(
        "hospital.MoneyStackBegin", _stackParent=ref("startMoneyStack", "engine.Transform"),
        _stackSlots=[ref(s, "engine.Transform") for s in slots], _yOffset=0.13,
        _firstUnlock=ref("ReceptionUnlock"), _firstObjectUnlockZone=ref("ReceptionUnlock", "engine.Transform"))])
    for i, s in enumerate(slots):
        obj(s, "Slot%d" % i, parent="startMoneyStack", pos=(-0.25 + 0.5 * (i % 2), 0, -0.15 + 0.3 * (i // 2)))
    obj("startMoneyZone", "MoneyZone", parent="startMoney", pos=(0, 0, -0.9), components=[comp(
        "hospital.MoneyZone", _zoneObject=ref("startMoneyZoneVol"), _zoneCollider=ref("startMoneyZoneVol", "hospital.ZoneCollider"),
        _moneyStack=ref("startMoneyStack", "hospital.MoneyStack"))])
    obj("startMoneyZoneVol", "Volume", parent="startMoneyZone", layer="Zone", components=[
        comp("engine.BoxCollider", isTrigger=True, size=[1.2, 2, 1.2], center=[0, 1, 0]),
        comp("hospital.ZoneCollider")] + looks("Plane", (1.2, 1, 1.2), "MoneyMarker", offset=(0, 0.02, 0), shadow=False))

    unlocks = [o[0] for o in ORDER]
    obj("progression", "Progression", components=[
        comp("hospital.ZoneManager"),
        comp("hospital.UnlockManager", _mainUnlockData=asset("data/unlocks/Hospital1MainPrices"),
             _mainUnlockZones=[ref(u + "Pad", "hospital.UnlockZone") for u in unlocks]),
        comp("hospital.ProgressionManager", _beginMoneyStack=ref("startMoney"),
             _unlockChecks=[ref(u, "hospital.UnlockCheck") for u in unlocks],
             _mainProgress=asset("data/unlocks/Hospital1MainProgress"),
             _subProgress=asset("data/unlocks/Hospital1SubProgress")),
        comp("hospital.AdController")])

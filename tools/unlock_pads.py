"""Unlock pads as both hospitals' generators lay them out: the unlockable object that a reveal
shot shows (its unlock record, its shot, its appearing pad) and the pad the doctor pays into.

pad() appends to scenegen's object list; the pad's keys are the hospital prefix + the unlockable's
name + "Pad".
"""
from scenegen import objects, obj, comp, ref, looks, write_json


def filled_image():
    """A fill image (its "type" field cannot be a keyword of comp)."""
    return {"type": "engine.ui.Image", "enabled": True, "fields": {"type": "Filled", "fillAmount": 0}}


def pad(unlock, name, at, price, stars, drain, placement, sells, actions=(), next_unlocks=(), free=False, bed_sfx=False,
        requirement=0, full_disabled=(), size=9.0, first_money=(), late=()):
    """The unlockable `unlock` (object name `name`, hidden until its shot) and its pad. Buying the
    pad shows `sells`, records the purchase, runs `actions` and queues the shots of
    `next_unlocks`; `late` runs last, after the next shots are queued."""
    p = unlock + "Pad"
    vol = p + "Vol"
    calls = [{"target": ref(unlock, "hospital.UnlockCheck"), "method": "FullUnlock"}] + list(actions)
    obj(unlock, name, pos=at, active=False, components=[
        comp("hospital.UnlockCheck", _fullEnabled=[ref(s) for s in sells], _fullDisabled=[ref(s) for s in full_disabled],
             _unlockZone=ref(p, "hospital.UnlockZone"), _unlockCameraDirect=ref(unlock, "hospital.UnlockCameraDirect"),
             _requirement=requirement),
        comp("hospital.UnlockCameraDirect", _follow=ref(unlock, "engine.Transform"), _orthoSizeOverride=size, _delay=0.6,
             _duration=1.2),
        comp("hospital.UnlockZoneAnimControl", _unlockZone=ref(p), _delay=0.25)])
    obj(p, "Pad", parent=unlock, active=False, components=[comp(
        "hospital.UnlockZone", _zoneObject=ref(vol), _zoneCollider=ref(vol, "hospital.ZoneCollider"),
        _canvas=ref(p + "Label", "engine.ui.Canvas"), _moneyText=ref(p + "Price", "engine.ui.Text"),
        _fill=ref(p + "Fill", "engine.ui.Image"), _starReward=stars, _firstMoneyActions=list(first_money),
        _toBeUnlocked=[ref(s) for s in sells], _toBeDisabled=[ref(s) for s in full_disabled], _unlockActions=calls,
        _timeNeeded=drain, _cost=price, _isBedSFX=bed_sfx, _normal=ref(p + "Normal"), _adReward=ref(p + "Ad"),
        _fillAd=ref(p + "AdFill", "engine.ui.Image"), _transactionType=name[:-len("Unlock")] if name.endswith("Unlock") else name,
        _adPlacement=placement, _isFree=free, _nextUnlocks=[ref(n, "hospital.UnlockCameraDirect") for n in next_unlocks])])
    if late:
        objects[-1]["components"][0]["fields"]["_lateActions"] = list(late)
    pad_looks(p, price)
    return unlock


def pad_looks(p, price):
    """A pad's volume, its plain and ad looks and its label with the price and the two fills."""
    vol = p + "Vol"
    obj(vol, "Volume", parent=p, layer="Zone", tag="UnlockZone", components=[
        comp("engine.BoxCollider", isTrigger=True, size=[1.6, 2, 1.6], center=[0, 1, 0]),
        comp("hospital.ZoneCollider")] + looks("Plane", (1.6, 1, 1.6), "UnlockPad", offset=(0, 0.03, 0), shadow=False))
    obj(p + "Normal", "Normal", parent=p, components=looks("Box", (1.2, 0.05, 1.2), "UnlockPad", shadow=False))
    obj(p + "Ad", "AdReward", parent=p, active=False, components=looks("Box", (1.2, 0.05, 1.2), "UnlockAd", shadow=False))
    obj(p + "Label", "Label", parent=p, pos=(0, 1.6, 0), components=[
        comp("engine.ui.RectTransform", sizeDelta=[2, 1]), comp("engine.ui.Canvas", renderMode="WorldSpace", sortingOrder=2)])
    obj(p + "Price", "Price", parent=p + "Label", components=[
        comp("engine.ui.RectTransform", sizeDelta=[2, 0.6]), comp("engine.ui.Text", text=str(price), fontSize=40)])
    obj(p + "Fill", "Fill", parent=p + "Label", components=[comp("engine.ui.RectTransform", sizeDelta=[2, 0.2]), filled_image()])
    obj(p + "AdFill", "AdFill", parent=p + "Ad", components=[comp("engine.ui.RectTransform", sizeDelta=[2, 0.2]), filled_image()])


def pad_zone(pad, parent, price, stars, drain, placement, free=False, sells=(), disables=(), actions=(), nexts=(),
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
    pad_looks(pad, price)


def unlockable(unlock, at, price, stars, drain, placement, calls, free=False, sells=(), disables=(), nexts=(), external=(),
               late=(), upgrade=None, zone_number=None):
    """The unlockable `unlock` (object and name alike, hidden until its reveal shot) with its pad
    child, whose purchase runs `calls`. `zone_number` is the star level that opens it."""
    pad = unlock + "Pad"
    camera = dict(_follow=ref(unlock, "engine.Transform"), _orthoSizeOverride=9.0, _delay=0.6, _duration=1.2)
    if upgrade:
        camera["_upgradeEnabled"] = upgrade
    if zone_number is not None:
        camera["_zoneNumber"] = zone_number
    obj(unlock, unlock, pos=at, active=False, components=[
        comp("hospital.UnlockCheck", _fullEnabled=[ref(s) for s in sells], _fullDisabled=[ref(s) for s in disables],
             _unlockZone=ref(pad, "hospital.UnlockZone"), _unlockCameraDirect=ref(unlock, "hospital.UnlockCameraDirect")),
        comp("hospital.UnlockCameraDirect", **camera),
        comp("hospital.UnlockZoneAnimControl", _unlockZone=ref(pad), _delay=0.25)])
    pad_zone(pad, unlock, price, stars, drain, placement, free=free, sells=sells, disables=disables, actions=calls,
             nexts=[ref(n, "hospital.UnlockCameraDirect") for n in nexts], bed_sfx=unlock.startswith("Bed"),
             upgrade=upgrade is not None, external=external, late=late, kind=unlock[:-len("Unlock")])


def start_money(at):
    """The starting money's stack and zone: collecting it starts the progression and shows the
    reception's pad."""
    obj("startMoney", "StartMoney", pos=at)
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


def unlock_data(h, main_prices, pharmacy_prices, nurse_prices=None):
    """Hospital h's pad price lists and its saved main and side progress."""
    lists = [("MainPrices", main_prices), ("NursePrices", nurse_prices), ("PharmacyPrices", pharmacy_prices)]
    for name, values in lists:
        if values is not None:
            write_json("data/unlocks/Hospital%d%s" % (h, name), {"type": "hospital.ScriptableListInt",
                                                               "fields": {"value": {"list": list(values)}}})
    for name in ("MainProgress", "SubProgress"):
        write_json("data/unlocks/Hospital%d%s" % (h, name), {"type": "engine.data.IntVariable",
                                                           "fields": {"guid": "%d%s" % (h, name), "saved": True, "value": 0}})

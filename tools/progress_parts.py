"""What both hospitals' progression screens are built of: the HUD's star bar and reward panel, the
upgrade rooms with the doctor's and the staff's screens, the upgrade tree, the ad offers, the
ward's room upgrade with its picker and the map zone. Each appends to scenegen's object list and
writes the hospital's own data assets (named after hospital number `h`, saved under keys with
the prefix h).
"""
import os

import unlock_pads
from scenegen import RES, objects, obj, comp, ref, asset, looks, write_json


def ui(id, name, parent, anchor=(0.5, 0.5), size=(100, 100), at=(0, 0), active=True, extra=()):
    obj(id, name, parent=parent, layer="UI", active=active, components=[
        comp("engine.ui.RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), sizeDelta=list(size),
             anchoredPosition=list(at))] + list(extra))


def text(text, size=40):
    return comp("engine.ui.Text", text=text, fontSize=size)


def button(calls):
    return comp("engine.ui.Button", onClick=calls)


def find(id):
    return next(o for o in objects if o["id"] == id)


def pager(view):
    """A pager of two pages over the view, with its page buttons; returns the pages."""
    pager = "pager" + view
    clear = [0, 0, 0, 0]
    pages = [pager + "Page%d" % i for i in (1, 2)]
    ui(pager, "Pager", "upgradeView" + view, size=(800, 900), extra=[
        comp("engine.ui.Image", color=clear),
        comp("hospital.PageSwiper", pageList=[ref(p) for p in pages], buttonNextPage=ref(pager + "Next"),
             buttonPrevPage=ref(pager + "Prev"), percentThreshold=0.2, easing=0.5)])
    for i, page in enumerate(pages):
        ui(page, "Page%d" % (i + 1), pager, size=(800, 900), extra=[comp("engine.ui.Image", color=clear)])
    # Over the pager, so they take their own taps.
    ui(pager + "Next", "NextPage", "upgradeView" + view, anchor=(1, 0.5), size=(80, 120), at=(-50, 0), active=False, extra=[
        comp("engine.ui.Image", color=[0.8, 0.8, 0.9, 1]), button([{"target": ref(pager, "hospital.PageSwiper"), "method": "OnNextPage"}])])
    ui(pager + "Prev", "PrevPage", "upgradeView" + view, anchor=(0, 0.5), size=(80, 120), at=(50, 0), active=False, extra=[
        comp("engine.ui.Image", color=[0.8, 0.8, 0.9, 1]), button([{"target": ref(pager, "hospital.PageSwiper"), "method": "OnPrevPage"}])])
    return pages


# ---- The ward's room upgrade -------------------------------------------------------------------
def ward_upgrade(h, levels_data, beds, pad_at, decor_at, ward_at=(0, 0, 10.5), zone_number=None, stars=0):
    """The ward's upgrade: its decor per level, the two level pads (both at `pad_at`) and the option
    picker. Level 1's pad is revealed by the hospital (a pad's reveal list, or the star level
    `zone_number`); level 2's once level 1's look is chosen. Returns the two unlockables."""
    os.makedirs(os.path.join(RES, "data", "rooms"), exist_ok=True)
    write_json("data/rooms/Hospital%dWard" % h, {"type": "hospital.ScriptableListUpgradeData",
                                                 "fields": {"value": {"listLevels": levels_data}}})
    write_json("data/rooms/UpgradeEnabled", {"type": "engine.data.BoolVariable", "fields": {"value": True}})
    write_json("materials/Decor", {"type": "engine.Material", "fields": {"color": [0.35, 0.7, 0.4, 1.0], "lit": True}})
    write_json("materials/DecorPremium", {"type": "engine.Material", "fields": {"color": [0.85, 0.65, 0.2, 1.0], "lit": True}})
    enabled = asset("data/rooms/UpgradeEnabled")
    obj("ward", "Ward", pos=ward_at)
    # Decor of each level: a plant by the wall, plain or premium, taller each level.
    decor = []
    for level in range(len(levels_data)):
        d = "wardDecor%d" % level
        decor.append(d)
        obj(d, "Decor%d" % level, parent="ward", active=level == 0, components=[
            comp("hospital.UpgradeOptionHandler", listMeshOptions=[ref(d + "Option%d" % o) for o in range(2)])])
        for o, material in enumerate(("Decor", "DecorPremium")):
            shape = looks("Cylinder", (0.5, 0.4 + 0.4 * level, 0.5), material, offset=(0, 0.2 + 0.2 * level, 0)) if level else []
            obj(d + "Option%d" % o, "Option%d" % o, parent=d, pos=decor_at, active=o == 0, components=shape)
    levels = ["WardUpgrade1Unlock", "WardUpgrade2Unlock"]
    obj("wardUpgrade", "WardUpgrade", parent="ward", components=[comp(
        "hospital.RoomUpgradeCheck", _upgradeZones=[ref(u + "Pad", "hospital.UnlockZone") for u in levels],
        listBed=[ref(b, "hospital.Bed") for b in beds], listDecor=[ref(d) for d in decor],
        _roomRootTransform=ref("ward", "engine.Transform"), _upgradeVFX=ref("wardUpgradeVFX", "engine.ParticleSystem"),
        _dataRoomUpgrade=asset("data/rooms/Hospital%dWard" % h), _upgradeEnabled=enabled)])
    obj("wardUpgradeVFX", "UpgradeVFX", parent="ward", pos=(0, 1.5, -2), components=[
        comp("engine.ParticleSystem", duration=1, loop=False, startLifetime=1, startSpeed=2, maxParticles=32, playOnAwake=False)])
    room = ref("wardUpgrade", "hospital.RoomUpgradeCheck")
    for i, unlock in enumerate(levels):
        calls = [{"target": ref(unlock, "hospital.UnlockCheck"), "method": "FullUnlock"},
                 {"target": room, "method": "UpgradeToLevel%d" % (i + 1)}]
        external = [{"target": ref(levels[1], "hospital.UnlockCameraDirect"), "method": "DirectCam", "arg": False}] if i == 0 else []
        # The price is the level record's; the room upgrade sets it.
        unlock_pads.unlockable(unlock, pad_at, 0, stars, 3.0, 43, calls, external=external, upgrade=enabled,
                               zone_number=zone_number if i == 0 else None)

    # The picker: one slot per option, the second premium.
    ui("roomUpgradePanel", "RoomUpgradePanel", "canvas", size=(900, 700), at=(0, -200))
    ui("roomUpgradeView", "Picker", "roomUpgradePanel", size=(900, 700), extra=[
        comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.95]),
        comp("hospital.RoomUpgradeView", _slots=[ref("roomSlot%d" % i, "hospital.RoomSlotView") for i in range(2)],
             _lvlText=ref("roomUpgradeLevel", "engine.ui.Text"), _upgradeEnabled=enabled)])
    find("roomUpgradeView")["transform"]["scale"] = [0, 0, 0]
    ui("roomUpgradeLevel", "Level", "roomUpgradeView", anchor=(0.5, 1), size=(600, 80), at=(0, -60), extra=[text("LEVEL 2", 48)])
    for i in range(2):
        slot = "roomSlot%d" % i
        ui(slot, "Slot%d" % i, "roomUpgradeView", size=(380, 460), at=(-200 + 400 * i, -40), extra=[
            comp("engine.ui.Image", color=[0.3, 0.35, 0.5, 1])])
        ui(slot + "Icon", "Preview", slot, size=(300, 220), at=(0, 90), extra=[
            comp("engine.ui.Image", color=[0.5, 0.8, 0.5, 1] if i == 0 else [0.9, 0.7, 0.3, 1]), button([])])
        ui(slot + "Income", "Income", slot, size=(300, 70), at=(0, -60), extra=[text("x1", 40)])
        ui(slot + "Price", "Price", slot, size=(300, 50), at=(0, -110), extra=[text("AD" if i else "FREE", 32)])
        ui(slot + "Choose", "Choose", slot, anchor=(0.5, 0), size=(260, 90), at=(0, 60), extra=[
            comp("engine.ui.Image", color=[0.3, 0.8, 0.4, 1] if i == 0 else [0.3, 0.6, 0.9, 1]), button([])])
        ui(slot + "Frame", "Frame", slot, size=(400, 480), active=False, extra=[
            comp("engine.ui.Image", color=[1, 1, 1, 0.3], raycastTarget=False)])
        find(slot)["components"].append(comp(
            "hospital.RoomSlotView", _button=ref(slot + "Choose", "engine.ui.Button"), _roomIcon=ref(slot + "Icon", "engine.ui.Button"),
            _icon=ref(slot + "Icon", "engine.ui.Image"), _txtPrice=ref(slot + "Price", "engine.ui.Text"),
            _txtIncome=ref(slot + "Income", "engine.ui.Text"), _isPremium=i == 1, _imgFrameHighlight=ref(slot + "Frame")))
        find(slot)["transform"]["scale"] = [0, 0, 0]
    ui("roomUpgradeClose", "Close", "roomUpgradeView", anchor=(1, 1), size=(100, 100), at=(-60, -60), extra=[
        comp("engine.ui.Image", color=[0.9, 0.4, 0.4, 1]),
        button([{"target": ref("roomUpgradeView", "hospital.RoomUpgradeView"), "method": "OnCloseButtonClick"}])])
    return levels


# ---- The star bar ------------------------------------------------------------------------------
def star_data(h, required, rewards):
    """Hospital h's star thresholds, rewards and its saved star level and count."""
    os.makedirs(os.path.join(RES, "data", "stars"), exist_ok=True)
    write_json("data/stars/Hospital%dStarRequired" % h, {"type": "hospital.ScriptableListInt", "fields": {"value": {"list": required}}})
    write_json("data/stars/Hospital%dStarReward" % h, {"type": "hospital.ScriptableListInt", "fields": {"value": {"list": rewards}}})
    for name in ("StarLevel", "StarCollected"):
        write_json("data/stars/Hospital%d%s" % (h, name), {"type": "engine.data.IntVariable",
                                                           "fields": {"guid": "%d%s" % (h, name), "saved": True, "value": 0}})


def star_bar(h, unlock_zones=(), locked_zones=()):
    """The star bar at the top of the HUD and the reward panel in the middle. `unlock_zones` are
    the unlockables star levels open, `locked_zones` the signs over them."""
    ui("starBar", "StarBar", "canvas", anchor=(0.5, 1), size=(420, 70), at=(0, -70), extra=[
        comp("engine.ui.Image", color=[0.2, 0.2, 0.3, 0.8])])
    ui("starFill", "Fill", "starBar", size=(400, 50), extra=[
        {"type": "engine.ui.Image", "enabled": True, "fields": {"type": "Filled", "fillAmount": 0, "color": [1, 0.85, 0.2, 1]}}])
    ui("starLevelText", "StarLevel", "starBar", anchor=(0, 0.5), size=(80, 70), at=(-20, 0), extra=[text("1", 44)])
    ui("starRequire", "Require", "starBar", size=(300, 60), extra=[text("0 / 3", 36)])
    ui("starLabel", "Star", "starBar", anchor=(1, 0.5), size=(70, 70), at=(20, 0), extra=[comp("engine.ui.Image", color=[1, 0.85, 0.2, 1])])
    # Shown with the first stars: an idle floor runs no particle pass.
    ui("starEmitter", "StarEmitter", "canvas", active=False, extra=[
        comp("engine.ParticleSystem", duration=1, loop=False, startLifetime=3, startSpeed=200, startSize=30, rateOverTime=0,
             maxParticles=64, playOnAwake=False),
        comp("engine.UIParticleAttractor", particleSystem=ref("starEmitter", "engine.ParticleSystem"),
             target=ref("starLabel", "engine.Transform"), delay=0.3, maxSpeed=2500, destinationRadius=40)])
    ui("starReward", "StarReward", "canvas", size=(700, 600), active=False, extra=[comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.95])])
    ui("starRewardLevel", "Level", "starReward", anchor=(0.5, 1), size=(600, 90), at=(0, -80), extra=[text("2", 60)])
    ui("starRewardMoney", "Money", "starReward", size=(600, 90), at=(0, 60), extra=[text("0", 56)])
    ui("starClaim", "Claim", "starReward", anchor=(0.5, 0), size=(260, 110), at=(-150, 100), extra=[
        comp("engine.ui.Image", color=[0.3, 0.8, 0.4, 1]),
        button([{"target": ref("stars", "hospital.UpdateLevelProgress"), "method": "OnClickClaim", "arg": 1.0}])])
    ui("starWatch", "Watch", "starReward", anchor=(0.5, 0), size=(260, 110), at=(150, 100), extra=[
        comp("engine.ui.Image", color=[0.3, 0.6, 0.9, 1]),
        button([{"target": ref("stars", "hospital.UpdateLevelProgress"), "method": "OnClickRvReward"}])])
    areas = {}
    if unlock_zones:
        areas["unlockZones"] = [ref(u, "hospital.UnlockCameraDirect") for u in unlock_zones]
    if locked_zones:
        areas["lockedZones"] = [ref(z, "hospital.LockedZone") for z in locked_zones]
    obj("stars", "StarProgress", components=[comp(
        "hospital.UpdateLevelProgress", imgFill=ref("starFill", "engine.ui.Image"), txtStarLevel=ref("starLevelText", "engine.ui.Text"),
        particleParentRect=ref("starEmitter", "engine.ui.RectTransform"), txtRequire=ref("starRequire", "engine.ui.Text"),
        label=ref("starLabel", "engine.Transform"), rewardBG=ref("starReward"), txtMoneyReward=ref("starRewardMoney", "engine.ui.Text"),
        txtStarLevelUp=ref("starRewardLevel", "engine.ui.Text"), particleStar=ref("starEmitter", "engine.ParticleSystem"),
        attractor=ref("starEmitter", "engine.UIParticleAttractor"),
        currentLevel=asset("data/stars/Hospital%dStarLevel" % h), collectedStar=asset("data/stars/Hospital%dStarCollected" % h),
        listStarRequired=asset("data/stars/Hospital%dStarRequired" % h), listStarReward=asset("data/stars/Hospital%dStarReward" % h),
        _levelRewardMultiplier=2.0, _canvas=ref("canvas", "engine.ui.Canvas"), **areas)])


def locked_sign(id, at, zone_number):
    """A sign on the floor over an area that opens at a later star level: it shows that level."""
    obj(id, "LockedSign", pos=at, active=False, components=[comp("hospital.LockedZone", _zoneNumber=zone_number,
                                                                  _starLevelText=ref(id + "Level", "engine.ui.Text"))]
        + looks("Box", (1.4, 0.05, 1.4), "MapLocked", shadow=False))
    obj(id + "Canvas", "Label", parent=id, pos=(0, 1.4, 0), components=[
        comp("engine.ui.RectTransform", sizeDelta=[2, 1]), comp("engine.ui.Canvas", renderMode="WorldSpace", sortingOrder=2)])
    obj(id + "Level", "Level", parent=id + "Canvas", components=[
        comp("engine.ui.RectTransform", sizeDelta=[2, 0.8]), comp("engine.ui.Text", text="", fontSize=40)])


# ---- The upgrade rooms and their screens -------------------------------------------------------
# The level variables of each row, in the order of the screen's progress record.
LEVEL_ROWS = ("curLvSpeed", "curLvTreatmentSpeed", "curLvSpeedStaff", "curLvTreatmentSpeedStaff", "curLvEmployStaff")


def upgrade_data(h, prices, levels):
    """Hospital h's rows: `prices` by list name, `levels` the level variables in LEVEL_ROWS order."""
    for name, values in prices.items():
        write_json("data/upgrades/Hospital%d%s" % (h, name), {"type": "hospital.ScriptableListInt", "fields": {"value": {"list": values}}})
    up = lambda n: asset("data/upgrades/" + n)
    write_json("data/upgrades/Hospital%dProgress" % h, {"type": "hospital.ProgressUpgradeData", "fields": {
        row: up(level) for row, level in zip(LEVEL_ROWS, levels)}})
    p = "Hospital%d" % h
    write_json("data/upgrades/Hospital%dPrices" % h, {"type": "hospital.UpgradePriceData", "fields": {
        "spdPrice": up(p + "PlayerSpeedPrice"), "treatmentSpeedPrice": up(p + "PlayerTreatmentPrice"),
        "spdPriceStaff": up(p + "StaffSpeedPrice"), "treatmentSpeedPriceStaff": up(p + "StaffTreatmentPrice"),
        "employPriceStaff": up(p + "StaffEmployPrice")}})
    write_json("data/upgrades/Hospital%dValues" % h, {"type": "hospital.UpgradeData", "fields": {
        "lvSpeedData": up("PlayerSpeedTable"), "lvTreatmentSpeedData": up("PlayerTreatmentTable"),
        "lvSpeedDataStaff": up("StaffSpeedTable"), "lvTreatmentSpeedDataStaff": up("StaffTreatmentTable"),
        "lvEmployDataStaff": up("StaffAmountTable")}})


def upgrade_rooms(hospitals, pad_at=((-0.5, 0, -3.6), (1.0, 0, -3.6))):
    """Two pads in the doctor's office (at `pad_at` in its space) open the doctor's and the staff's
    screen; the screen holds the data of `hospitals` (1, 2, ... in order)."""
    for i, (subject, label) in enumerate((("Player", "Doctor"), ("Staff", "Staff"))):
        pad = "upgradePad" + label
        obj(pad, label + "UpgradePad", parent="office", pos=pad_at[i], components=[comp(
            "hospital.UpgradeZone", _zoneObject=ref(pad + "Vol"), _zoneCollider=ref(pad + "Vol", "hospital.ZoneCollider"),
            upgradeSubject=subject, GAUGE_MAX_TIME=0.0)])
        obj(pad + "Vol", "Volume", parent=pad, layer="Zone", components=[
            comp("engine.BoxCollider", isTrigger=True, size=[1.4, 2, 1.4], center=[0, 1, 0]),
            comp("hospital.ZoneCollider")] + looks("Plane", (1.4, 1, 1.4), "UnlockAd", offset=(0, 0.03, 0), shadow=False))
    rows = []
    for view, entries in (("Doctor", [("Speed", "Player"), ("TreatmentSpeed", "Player")]),
                          ("Staff", [("Speed", "Staff"), ("TreatmentSpeed", "Staff"), ("Employ", "Staff")])):
        ui("upgradeView" + view, view + "Upgrades", "canvas", size=(800, 900), active=False, extra=[
            comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.95])])
        # The staff's rows take two pages: speed and treatment, then hiring.
        pages = ["upgradeView" + view] if view == "Doctor" else pager(view)
        for r, (kind, subject) in enumerate(entries):
            row = "row%s%s" % (view, kind)
            page, slot = (pages[0], r) if len(pages) == 1 else (pages[r // 2], r % 2)
            ui(row, kind + "Row", page, anchor=(0.5, 1), size=(760, 180), at=(0, -130 - 200 * slot), extra=[
                text(kind, 36)])
            ui(row + "Buy", "Buy", row, anchor=(1, 0.5), size=(200, 100), at=(-340, 0), extra=[
                comp("engine.ui.Image", color=[0.3, 0.8, 0.4, 1]), button([])])
            ui(row + "Price", "Price", row + "Buy", size=(200, 80), extra=[text("", 36)])
            ui(row + "Ticket", "Free", row, anchor=(1, 0.5), size=(200, 100), at=(-110, 0), extra=[
                comp("engine.ui.Image", color=[0.3, 0.6, 0.9, 1]), button([])])
            ui(row + "TicketPrice", "Price", row + "Ticket", size=(200, 80), extra=[text("", 36)])
            rows.append({"type": kind, "upgradeSubject": subject, "txtPrice": ref(row + "Price", "engine.ui.Text"),
                         "txtPriceAds": ref(row + "TicketPrice", "engine.ui.Text"), "btnClick": ref(row + "Buy", "engine.ui.Button"),
                         "btnUseTicket": ref(row + "Ticket", "engine.ui.Button")})
        ui("upgradeClose" + view, "Close", "upgradeView" + view, anchor=(0.5, 0), size=(260, 100), at=(0, 80), extra=[
            comp("engine.ui.Image", color=[0.9, 0.4, 0.4, 1]),
            button([{"target": ref("upgradeScreen", "hospital.ScreenUpgradePlayer"), "method": "HideView"}])])
    data = lambda kind: [asset("data/upgrades/Hospital%d%s" % (h, kind)) for h in hospitals]
    obj("upgradeScreen", "UpgradeScreen", components=[comp(
        "hospital.ScreenUpgradePlayer", upgradeViewPlayer=ref("upgradeViewDoctor"), upgradeViewStaff=ref("upgradeViewStaff"),
        pageSwiper=ref("pagerStaff", "hospital.PageSwiper"),
        staffUpgradeViewElements=rows, progressData=data("Progress"), priceData=data("Prices"), upgradeData=data("Values"))])


# ---- The upgrade tree --------------------------------------------------------------------------
# The nodes bought are counted for every hospital, so a later hospital's tree begins with these:
# +5 % speed, +10 % treatment, +10 % income and so on, cheap first.
TREE = [("MoveSpeed", 0.05, 0), ("TreatmentSpeed", 0.1, 150), ("Income", 0.1, 300), ("MoveSpeed", 0.05, 600),
        ("TreatmentSpeed", 0.1, 1000), ("Income", 0.15, 1600), ("MoveSpeed", 0.1, 2500), ("Income", 0.2, 4000)]


def tree_data(name, nodes):
    """A tree asset of (type, value, price) nodes in buying order."""
    write_json("data/upgrades/" + name, {"type": "hospital.UpgradeTreeScriptable", "fields": {
        "NodeData": [{"nodeType": t, "nodeValue": v, "price": p} for t, v, p in nodes]}})


def upgrade_tree(name, count):
    """The tree's panel over the tree asset `name` of `count` nodes; its button shows once the
    office is bought."""
    ui("treeButton", "TreeButton", "canvas", anchor=(0, 1), size=(120, 120), at=(90, -220), active=False, extra=[
        comp("engine.ui.Image", color=[0.6, 0.4, 0.9, 1]),
        button([{"target": ref("tree", "hospital.UpgradeTreeManager"), "method": "Show"}])])
    ui("treeButtonHint", "Hint", "treeButton", size=(160, 160), active=False, extra=[comp("engine.ui.Image", color=[1, 1, 1, 0.4])])
    # The hint only darkens: taps still reach the star panel and the floor.
    ui("treeDark1", "Dark1", "canvas", size=(4000, 4000), active=False, extra=[
        comp("engine.ui.Image", color=[0, 0, 0, 0.5], raycastTarget=False)])
    ui("treePanel", "UpgradeTree", "canvas", size=(800, 1100), active=False, extra=[comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.97])])
    ui("treeDark2", "Dark2", "treePanel", size=(800, 1100), active=False, extra=[
        comp("engine.ui.Image", color=[0, 0, 0, 0.4], raycastTarget=False)])
    ui("treeMask", "Window", "treePanel", size=(700, 700), at=(0, 80))
    ui("treeContent", "Content", "treeMask", anchor=(0.5, 1), size=(700, 200 * (count + 1)), extra=[
        comp("engine.ui.VerticalLayoutGroup")])
    ui("treeLevel", "Level", "treePanel", anchor=(0.5, 1), size=(600, 80), at=(0, -60), extra=[text("LEVEL 1", 48)])
    ui("treeCost", "Cost", "treePanel", anchor=(0.5, 0), size=(200, 70), at=(-120, 230), extra=[text("FREE", 40)])
    ui("treeSlash", "Slash", "treePanel", anchor=(0.5, 0), size=(40, 70), at=(0, 230), extra=[text("/", 40)])
    ui("treePrice", "Price", "treePanel", anchor=(0.5, 0), size=(200, 70), at=(120, 230), extra=[text("", 40)])
    ui("treeUpgrade", "Upgrade", "treePanel", anchor=(0.5, 0), size=(300, 110), at=(0, 120), extra=[
        comp("engine.ui.Image", color=[0.3, 0.8, 0.4, 1]), button([])])
    ui("treeUpgradeHint", "Hint", "treeUpgrade", size=(340, 150), active=False, extra=[comp("engine.ui.Image", color=[1, 1, 1, 0.4])])
    ui("treeClose", "Close", "treePanel", anchor=(1, 1), size=(100, 100), at=(-60, -60), extra=[
        comp("engine.ui.Image", color=[0.9, 0.4, 0.4, 1]), button([])])
    ui("treeNode", "Node", "treeContent", size=(600, 180), active=False, extra=[
        comp("engine.ui.Image", color=[0.3, 0.35, 0.5, 1]), comp("hospital.UpgradeNode", _levelText=ref("treeNodeLevel", "engine.ui.Text"),
                                                                 _valueText=ref("treeNodeValue", "engine.ui.Text"),
                                                                 _infoText=ref("treeNodeInfo", "engine.ui.Text"),
                                                                 _imgTick=ref("treeNodeTick", "engine.ui.Image"))])
    ui("treeNodeLevel", "Level", "treeNode", anchor=(0, 0.5), size=(140, 60), at=(80, 0), extra=[text("", 32)])
    ui("treeNodeValue", "Value", "treeNode", size=(160, 60), at=(-40, 20), extra=[text("", 40)])
    ui("treeNodeInfo", "Info", "treeNode", size=(300, 50), at=(-40, -40), extra=[text("", 28)])
    ui("treeNodeTick", "Tick", "treeNode", anchor=(1, 0.5), size=(60, 60), at=(-60, 0), extra=[
        {"type": "engine.ui.Image", "enabled": False, "fields": {"color": [0.3, 0.9, 0.4, 1]}}])
    obj("tree", "UpgradeTreeManager", components=[comp(
        "hospital.UpgradeTreeManager", _upgradeTreeValue=asset("data/upgrades/" + name), _treeRect=ref("treePanel"),
        _scrollingPanel=ref("treeContent", "engine.ui.RectTransform"), _scrollMask=ref("treeMask", "engine.ui.RectTransform"),
        _snapOffset=2.5, _buttonShow=ref("treeButton"), _buttonClose=ref("treeClose", "engine.ui.Button"),
        _buttonUpgrade=ref("treeUpgrade", "engine.ui.Button"), _nodeTemplate=ref("treeNode"),
        _container=ref("treeContent", "engine.Transform"), _nodeCostText=ref("treeCost", "engine.ui.Text"),
        _nodePriceText=ref("treePrice", "engine.ui.Text"), _nodeSlashText=ref("treeSlash", "engine.ui.Text"),
        _nodeLevelText=ref("treeLevel", "engine.ui.Text"), _BGdark1=ref("treeDark1"), _BGdark2=ref("treeDark2"))])


# ---- The ad offers -----------------------------------------------------------------------------
def ad_offers(area_at, area_size, unlocker_parent, boost_seconds=180.0, banner_parent=None):
    """The reward panels, the boost badge, the area pop-ups appear in (a floor box at `area_at` of
    `area_size` x and z) and the point of progress (`unlocker_parent` shown) from which the offers
    come; the bottom banner comes once `banner_parent` is shown. The progression object carries the
    ad controller."""
    for kind in ("Money", "Boost"):
        panel = "adPanel" + kind
        ui(panel, kind + "RewardPanel", "canvas", size=(700, 520), active=False, extra=[comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.95])])
        ui(panel + "Text", "Amount", panel, size=(600, 90), at=(0, 80), extra=[text("+0" if kind == "Money" else "x2 SPEED", 56)])
        ui(panel + "Watch", "Watch", panel, anchor=(0.5, 0), size=(260, 110), at=(-150, 100), extra=[
            comp("engine.ui.Image", color=[0.3, 0.6, 0.9, 1]), comp("hospital.PopUpButton"),
            button([{"target": ref(panel + "Watch", "hospital.PopUpButton"), "method": "RewardButton"}])])
        ui(panel + "Close", "Close", panel, anchor=(0.5, 0), size=(260, 110), at=(150, 100), extra=[
            comp("engine.ui.Image", color=[0.6, 0.6, 0.6, 1]), comp("hospital.PopUpButton"),
            button([{"target": ref(panel + "Close", "hospital.PopUpButton"), "method": "CloseButton"}])])
        ui(panel + "Unavailable", "Unavailable", panel, size=(700, 520), extra=[comp("engine.ui.Image", color=[0, 0, 0, 0.4])])
    ui("boostBadge", "BoostBadge", "canvas", anchor=(1, 1), size=(160, 80), at=(-110, -220), active=False, extra=[
        {"type": "engine.ui.Image", "enabled": True, "fields": {"type": "Filled", "fillAmount": 1, "color": [0.3, 0.6, 0.9, 1]}}])
    ui("boostBadgeText", "Time", "boostBadge", size=(160, 80), extra=[text("03:00", 36)])
    for c in find("progression")["components"]:
        if c["type"] == "hospital.AdController":
            c["fields"].update({"_moneyPopUp": ref("adPanelMoney"), "_moneyUnavailable": ref("adPanelMoneyUnavailable"),
                                "_moneyText": ref("adPanelMoneyText", "engine.ui.Text"), "_boostPopUp": ref("adPanelBoost"),
                                "_boostUnavailable": ref("adPanelBoostUnavailable"), "_speedBoostDuration": boost_seconds,
                                "_speedBoostTimerText": ref("boostBadgeText", "engine.ui.Text"), "_speedBoostTimerUI": ref("boostBadge"),
                                "_speedBoostTimerImage": ref("boostBadge", "engine.ui.Image")})
    obj("adArea", "AdArea", pos=area_at, layer="Zone", components=[
        comp("engine.BoxCollider", isTrigger=True, size=[area_size[0], 2, area_size[1]], center=[0, 1, 0]),
        comp("hospital.AdPopUpZone", Placement=15)])
    obj("adUnlocker", "AdUnlocker", parent=unlocker_parent, components=[comp("hospital.AdUnlocker")])
    if banner_parent:
        obj("bannerUnlocker", "BannerUnlocker", parent=banner_parent, components=[comp("hospital.AdUnlocker", _isBanner=True)])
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
             # A pop-up stands a little above the floor: its volume reaches below it.
             "components": [comp("engine.BoxCollider", isTrigger=True, size=[1.4, 2, 1.4], center=[0, 0.5, 0]),
                            comp("hospital.ZoneCollider")]}]})


# ---- The map zone ------------------------------------------------------------------------------
def map_zone(at):
    """The zone that opens the map (sold by a pad) and the map button's unlock on the HUD."""
    obj("mapZone", "MapZone", pos=at, active=False, components=[comp(
        "hospital.MapZone", _zoneObject=ref("mapZoneVol"), _zoneCollider=ref("mapZoneVol", "hospital.ZoneCollider"))])
    obj("mapZoneVol", "Volume", parent="mapZone", layer="Zone", components=[
        comp("engine.BoxCollider", isTrigger=True, size=[1.8, 2, 1.8], center=[0, 1, 0]),
        comp("hospital.ZoneCollider")] + looks("Plane", (1.8, 1, 1.8), "UnlockAd", offset=(0, 0.03, 0), shadow=False))


def map_button_unlock():
    """The map button's unlock, run by the pad that sells the map zone."""
    obj("mapButtonUnlock", "MapButtonUnlock", parent="mapButton", components=[comp("hospital.MapButtonUnlock")])

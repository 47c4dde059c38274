"""The hospital screen's guidance and alerts as both hospitals' generators lay them out: the alert
camera, the screen-edge pointer toward the current arrow, the alert manager with its three side
buttons, and a nurse's upgrade record. Each appends to scenegen's object list."""
from scenegen import obj, comp, ref


def alert_camera():
    """The camera a side button points at its target; above every shot while it shows."""
    obj("cmAlert", "CM Alert", parent="cameras", pos=(0, 12, -10), rot=(50, 0, 0), components=[comp(
        "engine.VirtualCamera", priority=1, fieldOfView=50, followBody={"followOffset": [0, 0, 0], "cameraDistance": 15.5})])


def side_button(id, name, y, method, color, active=True, extra=(), clicks=()):
    obj(id, name, parent="canvas", layer="UI", active=active, components=[
        comp("engine.ui.RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5], sizeDelta=[120, 120], anchoredPosition=[90, y]),
        comp("engine.ui.Image", color=color),
        comp("engine.ui.Button", onClick=[{"target": ref(id, "hospital.SideButton"), "method": method}] + list(clicks)),
        comp("hospital.SideButton"), comp("hospital.ButtonAnimation")] + list(extra))


def hud(med_shelf="pharmacyShelf1"):
    """The pointer, then the side buttons over the joystick (built after it, so a press reaches
    them); `med_shelf` is the shelf the medicine button shows."""
    # The screen-edge pointer toward the current arrow, around the screen's centre where the doctor is.
    obj("pointerRoot", "ArrowPointer", parent="canvas", layer="UI", components=[
        comp("engine.ui.RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[0, 0])])
    obj("pointer", "Pointer", parent="pointerRoot", layer="UI", components=[
        comp("engine.ui.RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[70, 100]),
        comp("hospital.ArrowControl", _arrowImage=ref("pointerImage"))])
    obj("pointerImage", "Image", parent="pointer", layer="UI", active=False, components=[
        comp("engine.ui.RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[70, 100]),
        comp("engine.ui.Image", color=[1.0, 0.85, 0.2, 0.95])])

    # Down the left edge: the navigation tour with its red dot, the most urgent critical patient
    # with his time left, and the empty medicine shelves.
    obj("alerts", "AlertManager", components=[comp("hospital.AlertManager", _alertCam=ref("cmAlert", "engine.VirtualCamera"),
        _critPatientButton=ref("critButton"), _critPatientWarning=ref("critButton", "hospital.CritPatientWarning"),
        _medShelfButton=ref("medButton"), _medShelf=ref(med_shelf, "engine.Transform"), _naviRedDot=ref("naviRedDot"))])
    side_button("naviButton", "NaviButton", 160, "MoveCamNavi", [0.95, 0.95, 0.95, 0.9],
                clicks=[{"target": ref("naviRedDot"), "method": "SetActive", "arg": False}])
    obj("naviRedDot", "RedDot", parent="naviButton", layer="UI", active=False, components=[
        comp("engine.ui.RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[36, 36], anchoredPosition=[-12, -12]),
        comp("engine.ui.Image", color=[0.95, 0.2, 0.2, 1])])
    side_button("critButton", "CritPatientButton", 20, "MoveCamCriticalPatient", [0.95, 0.35, 0.3, 0.9], active=False,
                extra=[comp("hospital.CritPatientWarning", _timerFill=ref("critFill", "engine.ui.Image"))])
    obj("critFill", "TimeLeft", parent="critButton", layer="UI", components=[
        comp("engine.ui.RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-24, -24]),
        {"type": "engine.ui.Image", "enabled": True,
         "fields": {"color": [1, 1, 1, 0.85], "type": "Filled", "fillMethod": "Radial360", "fillAmount": 1}}])
    side_button("medButton", "MedShelfButton", -120, "MoveCamMedShelves", [0.45, 0.75, 0.95, 0.9], active=False)


def nurse_upgrade(nurse, zones=()):
    """The nurse's upgrade record, saved under the nurse's name; `zones` sell its levels 1, 2, ..."""
    obj(nurse + "Upgrade", "UpgradeCheck", parent=nurse, components=[comp("hospital.NurseUpgradeCheck",
        _nurseAIControl=ref(nurse, "hospital.NurseAIControl"), _upgradeZones=[ref(z) for z in zones])])

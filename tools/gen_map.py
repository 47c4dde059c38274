#!/usr/bin/env python3
"""Builds content/scenes/MapScene.json: the map camera, one building per hospital with its lock
markers and its button, the level-info panels and the exit button.

A building's collider sits in its unlocked look, so a locked building cannot be tapped open.
Run from the repository root: python3 tools/gen_map.py
"""
from scenegen import obj, comp, ref, asset, looks, write_json, save_scene  # noqa: F401

write_json("materials/MapGround", {"type": "engine.Material", "fields": {"color": [0.55, 0.75, 0.5, 1.0], "lit": True}})
write_json("materials/MapBuilding", {"type": "engine.Material", "fields": {"color": [0.95, 0.95, 0.98, 1.0], "lit": True}})
write_json("materials/MapLocked", {"type": "engine.Material", "fields": {"color": [0.45, 0.45, 0.5, 1.0], "lit": True}})
write_json("materials/MapMarker", {"type": "engine.Material", "fields": {"color": [1.0, 0.3, 0.3, 1.0], "lit": False}})

HOSPITALS = [("Hospital1", "data/levels/Hospital1", (-3, 0, 0)), ("Hospital2", "data/levels/Hospital2", (3, 0, 0))]

obj("mapCamera", "MapCamera", pos=(0, 20, 0), rot=(90, 0, 0), components=[
    comp("engine.Camera", orthographic=True, orthographicSize=5.5)])
obj("mapGround", "Ground", components=looks("Plane", (20, 1, 14), "MapGround", shadow=False))

for name, data, pos in HOSPITALS:
    h = name.lower()
    obj(h, name, pos=pos, components=[comp(
        "hospital.MapHospital", _levelData=asset(data), _unlocked=ref(h + "Unlocked"), _locked=ref(h + "Locked"),
        _youAreHere=ref(h + "Here"), _closed=ref(h + "Closed"), CameraAnchor=ref(h + "Anchor", "engine.Transform"))])
    obj(h + "Unlocked", "Unlocked", parent=h, active=False, components=[
        comp("engine.BoxCollider", size=[2.4, 2, 2.4], center=[0, 1, 0])] + looks("Box", (2.4, 2, 2.4), "MapBuilding", offset=(0, 1, 0)))
    obj(h + "Locked", "Locked", parent=h, components=looks("Box", (2.4, 2, 2.4), "MapLocked", offset=(0, 1, 0)))
    obj(h + "Here", "YouAreHere", parent=h, pos=(0, 2.6, 0), active=False,
        components=looks("Sphere", (0.5, 0.5, 0.5), "MapMarker", shadow=False))
    obj(h + "Closed", "Closed", parent=h, pos=(0, 2.3, 1.3), active=False,
        components=looks("Box", (1.2, 0.4, 0.1), "MapMarker", shadow=False))
    obj(h + "Anchor", "CameraAnchor", parent=h, pos=(0, 20, 0))
    # The list-style route to the same hospital: its button lives in the unlocked look, so a
    # locked hospital shows none.
    obj(h + "ButtonCanvas", "ButtonCanvas", parent=h + "Unlocked", components=[
        comp("engine.ui.RectTransform"), comp("engine.ui.Canvas", sortingOrder=4)])
    obj(h + "Button", name + "Button", parent=h + "ButtonCanvas", layer="UI", components=[
        comp("engine.ui.RectTransform", anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[300, 110],
             anchoredPosition=[-200 if pos[0] < 0 else 200, -260]),
        comp("engine.ui.Image", color=[0.3, 0.6, 0.9, 1]),
        comp("engine.ui.Button", onClick=[{"target": ref(h + "Button", "hospital.MapHospitalButton"), "method": "SetLevelData"},
                                          {"target": ref("displayInfo"), "method": "SetActive", "arg": False},
                                          {"target": ref("displayInfo"), "method": "SetActive", "arg": True}]),
        comp("hospital.MapHospitalButton", _levelData=asset(data), _button=ref(h + "Button"))])

obj("mapCanvas", "MapCanvas", components=[comp("engine.ui.RectTransform"), comp("engine.ui.Canvas", sortingOrder=5)])
obj("mapExit", "ExitButton", parent="mapCanvas", layer="UI", components=[
    comp("engine.ui.RectTransform", anchorMin=[0, 1], anchorMax=[0, 1], sizeDelta=[140, 140], anchoredPosition=[100, -100]),
    comp("engine.ui.Image", color=[0.9, 0.4, 0.4, 1]), comp("engine.ui.Button")])
obj("levelInfo", "LevelInfo", parent="mapCanvas", layer="UI", active=False, components=[
    comp("engine.ui.RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[800, 400], anchoredPosition=[0, 260]),
    comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.95]),
    comp("hospital.LevelInfo", _hospitalName=ref("levelInfoName", "engine.ui.Text"),
         _goToLevelButton=ref("levelInfoGo", "engine.ui.Button"))])
obj("levelInfoName", "HospitalName", parent="levelInfo", layer="UI", components=[
    comp("engine.ui.RectTransform", anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[700, 90], anchoredPosition=[0, -70]),
    comp("engine.ui.Text", text="", fontSize=48)])
obj("levelInfoGo", "Go", parent="levelInfo", layer="UI", components=[
    comp("engine.ui.RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[300, 110], anchoredPosition=[120, 90]),
    comp("engine.ui.Image", color=[0.3, 0.8, 0.4, 1]), comp("engine.ui.Button")])
obj("levelInfoClose", "Close", parent="levelInfo", layer="UI", components=[
    comp("engine.ui.RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[200, 110], anchoredPosition=[-200, 90]),
    comp("engine.ui.Image", color=[0.6, 0.6, 0.6, 1]),
    comp("engine.ui.Button", onClick=[{"target": ref("levelInfo"), "method": "SetActive", "arg": False},
                                      {"target": ref("map", "hospital.MapControl"), "method": "CloseLevelInfo"}])])

obj("displayInfo", "DisplayLevelInfo", parent="mapCanvas", layer="UI", active=False, components=[
    comp("engine.ui.RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[700, 360]),
    comp("engine.ui.Image", color=[0.15, 0.2, 0.3, 0.95]),
    comp("hospital.DisplayLevelInfo", _hospitalName=ref("displayInfoName", "engine.ui.Text"),
         _goToLevelButton=ref("displayInfoGo", "engine.ui.Button"))])
obj("displayInfoName", "HospitalName", parent="displayInfo", layer="UI", components=[
    comp("engine.ui.RectTransform", anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[600, 90], anchoredPosition=[0, -70]),
    comp("engine.ui.Text", text="", fontSize=48)])
obj("displayInfoGo", "Go", parent="displayInfo", layer="UI", components=[
    comp("engine.ui.RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[300, 110], anchoredPosition=[0, 90]),
    comp("engine.ui.Image", color=[0.3, 0.8, 0.4, 1]), comp("engine.ui.Button")])

obj("map", "Map", components=[comp(
    "hospital.MapControl", _mapCamera=ref("mapCamera", "engine.Camera"), _exitButton=ref("mapExit", "engine.ui.Button"),
    _levelInfo=ref("levelInfo", "hospital.LevelInfo"),
    _hospitals=[ref(n.lower(), "hospital.MapHospital") for n, _, _ in HOSPITALS], _zoomOutSize=5.5, _zoomInSize=3.5)])

save_scene("MapScene")

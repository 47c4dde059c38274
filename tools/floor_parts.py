"""Pieces both hospital floors are built of: the walled floor with its spawn points, zone volumes,
floor gauges and money stacks with their zones. Each appends to scenegen's object list."""
from scenegen import obj, comp, ref, looks


def floor(sun=True):
    """The floor: walkable area, looks and walls (solid, so the doctor stays inside)."""
    obj("world", "World")
    if sun:
        # The sun: the floor's directional light, from above and a little from the front left.
        obj("sun", "Sun", parent="world", rot=(50, -30, 0), components=[comp("engine.Light", color=[1, 0.96, 0.9], intensity=1.0)])
    obj("floor", "Floor", parent="world", pos=(0, 0, 3), components=[
        comp("engine.NavMeshSurface", walkableBoxes=[{"center": [0, -0.1, 0], "size": [22, 0.1, 20]}],
             settings={"agentRadius": 0.3, "agentHeight": 1.8})] + looks("Plane", (22, 1, 20), "Floor", shadow=False))
    for i, (x, z, sx, sz) in enumerate(((0, 13.2, 22.4, 0.4), (0, -7.2, 22.4, 0.4), (-11.2, 3, 0.4, 20.4), (11.2, 3, 0.4, 20.4))):
        obj("wall%d" % i, "Wall%d" % (i + 1), parent="world", pos=(x, 0, z), components=[
            comp("engine.BoxCollider", size=[sx, 3, sz], center=[0, 1.5, 0])] + looks("Box", (sx, 3, sz), "Wall", offset=(0, 1.5, 0)))
    obj("door", "DoorOut", parent="world", pos=(0, 0, -6.4), layer="DoorOut", components=looks("Box", (2.2, 2.4, 0.2), "Door", offset=(0, 1.2, 0.5)))
    obj("spawn0", "SpawnLeft", parent="world", pos=(-1.0, 0, -6))
    obj("spawn1", "SpawnRight", parent="world", pos=(1.0, 0, -6))
    obj("spawnFirst", "SpawnFirst", parent="world", pos=(0, 0, -6))
    for i, (x, z) in enumerate(((-2, -5.5), (2, -5.5), (-2, -4.5), (2, -4.5))):
        obj("reentry%d" % i, "ReentrySpawn%d" % (i + 1), parent="world", pos=(x, 0, z))


def zone_volume(id, parent, size, tag="Untagged", marker="ZoneMarker"):
    obj(id, "Volume", parent=parent, layer="Zone", tag=tag, components=[
        comp("engine.BoxCollider", isTrigger=True, size=[size, 2, size], center=[0, 1, 0]),
        comp("hospital.ZoneCollider")] + looks("Plane", (size, 1, size), marker, offset=(0, 0.02, 0), shadow=False))


def gauge(zone, size):
    """A gauge lying on the zone's floor: a world-space canvas with a radial fill over a faint
    disc. Returns the fields that hand the two to the zone."""
    canvas, fill = zone + "Gauge", zone + "GaugeFill"
    obj(canvas, "GaugeCanvas", parent=zone, pos=(0, 0.04, 0), rot=(90, 0, 0), scale=(size / 100.0,) * 3, layer="UI",
        components=[comp("engine.ui.RectTransform", sizeDelta=[100, 100]), comp("engine.ui.Canvas", renderMode="WorldSpace")])
    obj(zone + "GaugeBack", "Back", parent=canvas, layer="UI", components=[
        comp("engine.ui.RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
        comp("engine.ui.Image", color=[1, 1, 1, 0.25])])
    obj(fill, "Fill", parent=canvas, layer="UI", components=[
        comp("engine.ui.RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
        {"type": "engine.ui.Image", "enabled": True,
         "fields": {"color": [0.3, 0.85, 0.4, 0.9], "type": "Filled", "fillMethod": "Radial360", "fillAmount": 0}}])
    return {"_gaugeCanvas": ref(canvas, "engine.ui.Canvas"), "_gauge": ref(fill, "engine.ui.Image")}


def money_stack(owner, stack_pos, zone_pos):
    """A stack whose parent's parent is `owner`, and its money zone (both in the owner's space)."""
    obj(owner + "StackRoot", "StackRoot", parent=owner, pos=stack_pos)
    stack = owner + "Stack"
    slots = [(stack + "Slot%d" % i, x, z) for i, (x, z) in enumerate(((-0.25, -0.15), (0.25, -0.15), (-0.25, 0.15), (0.25, 0.15)))]
    obj(stack, "MoneyStack", parent=owner + "StackRoot", components=[comp("hospital.MoneyStack",
        _stackParent=ref(stack, "engine.Transform"), _stackSlots=[ref(id, "engine.Transform") for id, _, _ in slots], _yOffset=0.13)])
    for i, (id, x, z) in enumerate(slots):
        obj(id, "Slot%d" % i, parent=stack, pos=(x, 0, z))
    zone = owner + "MoneyZone"
    obj(zone, "MoneyZone", parent=owner, pos=zone_pos, components=[comp("hospital.MoneyZone",
        _zoneObject=ref(zone + "Vol"), _zoneCollider=ref(zone + "Vol", "hospital.ZoneCollider"),
        _moneyStack=ref(stack, "hospital.MoneyStack"))])
    zone_volume(zone + "Vol", zone, 1.2, marker="MoneyMarker")
    return stack

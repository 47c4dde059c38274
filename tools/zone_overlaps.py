#!/usr/bin/env python3
"""Reports, for generated scenes, zone volumes of different pads or zones that share floor, zone
volumes that reach into a gate (a solid collider named ...Gate), and pads lying across the
doctor's everyday ways. A doctor standing in two volumes pays or works in both, a pad inside a
gate cannot be reached while the gate stands, and one on his way takes money whenever he pauses.

Usage: zone_overlaps.py SCENE.json...   (exit status 1 and one line a fault if any)
"""
import json
import re
import sys

# Overlaps laid out on purpose, as pairs of name patterns (the second may refer to the first's groups).
DELIBERATE = [
    # Level pads of one thing stacked on one spot: only one level is for sale at a time.
    (r"(\w+Upgrade)1(Unlock)?/Pad/Volume", r"\g<1>2\g<2>/Pad/Volume"),
    # A pad lies on what it sells; the two are never shown together.
    (r"(Bed\d|BedMultiple\d)Unlock/Pad/Volume", r"\1/(BedZone|MoneyZone|DeliverZone)/Volume"),
    (r"ReceptionUnlock/Pad/Volume", r"Reception1/MoneyZone/Volume"),
    (r"PharmacyUnlock/Pad/Volume", r"PharmacyZone/Volume"),
    # A ward bed's money lies at the foot of the bed the doctor treats at.
    (r"(Bed\d)/BedZone/Volume", r"\1/MoneyZone/Volume"),
]
# The doctor's everyday ways, from each zone of the first pattern straight to each of the second's.
WAYS = [
    (r"DrugShelf\d/RestockZone/Volume", r"Reception1/ReceptionZone/Volume"),
]
# Pads that are gone before the ways exist: the pharmacy's own.
BEFORE_WAYS = [r"PharmacyUnlock/Pad/Volume"]
# The doctor's radius: a pad this near a way is under his feet.
REACH = 0.35
EPS = 1e-6


def boxes(scene):
    """(path, (x0, x1, z0, z1), is_zone, is_gate) of every box collider, in world space."""
    by_id = {o["id"]: o for o in scene["objects"]}
    out = []
    for o in scene["objects"]:
        types = [c["type"] for c in o["components"]]
        for c in o["components"]:
            if c["type"] != "engine.BoxCollider":
                continue
            x = z = 0.0
            names = []
            p = o
            while p:
                t = p["transform"]
                if any(t["rotation"]) or t.get("scale", [1, 1, 1]) != [1, 1, 1]:
                    raise ValueError("%s: turned or scaled; only plain boxes are checked" % p["name"])
                x += t["position"][0]
                z += t["position"][2]
                names.append(p["name"])
                p = by_id.get(p["parent"])
            f = c["fields"]
            size, centre = f["size"], f.get("center", [0, 0, 0])
            box = (x + centre[0] - size[0] / 2, x + centre[0] + size[0] / 2,
                   z + centre[2] - size[2] / 2, z + centre[2] + size[2] / 2)
            path = "/".join(reversed(names))
            is_zone = bool(f.get("isTrigger")) and "hospital.ZoneCollider" in types
            is_gate = not f.get("isTrigger") and o["name"].endswith("Gate")
            out.append((path, box, is_zone, is_gate))
    return out


def share(a, b):
    return a[0] < b[1] - EPS and b[0] < a[1] - EPS and a[2] < b[3] - EPS and b[2] < a[3] - EPS


def deliberate(a, b):
    for first, second in DELIBERATE:
        for x, y in ((a, b), (b, a)):
            m = re.fullmatch(first, x)
            if m and re.fullmatch(m.expand(second), y):
                return True
    return False


def crosses(start, end, box):
    """Whether the segment start-end passes through box grown by REACH (slab test)."""
    lo, hi = 0.0, 1.0
    for axis, (a, b) in enumerate(((box[0] - REACH, box[1] + REACH), (box[2] - REACH, box[3] + REACH))):
        d = end[axis] - start[axis]
        if abs(d) < EPS:
            if not a < start[axis] < b:
                return False
            continue
        t0, t1 = sorted(((a - start[axis]) / d, (b - start[axis]) / d))
        lo, hi = max(lo, t0), min(hi, t1)
    return lo < hi


def centre(box):
    return ((box[0] + box[1]) / 2, (box[2] + box[3]) / 2)


def faults(scene):
    found = boxes(scene)
    zones = [b for b in found if b[2]]
    gates = [b for b in found if b[3]]
    out = []
    for i, (a, abox, _, _) in enumerate(zones):
        for b, bbox, _, _ in zones[i + 1:]:
            if share(abox, bbox) and not deliberate(a, b):
                out.append("%s overlaps %s" % (a, b))
        for g, gbox, _, _ in gates:
            if share(abox, gbox):
                out.append("%s reaches into %s" % (a, g))
    pads = [z for z in zones if z[0].endswith("/Pad/Volume") and not any(re.fullmatch(b, z[0]) for b in BEFORE_WAYS)]
    for first, second in WAYS:
        for a, abox, _, _ in zones:
            if not re.fullmatch(first, a):
                continue
            for b, bbox, _, _ in zones:
                if not re.fullmatch(second, b):
                    continue
                for p, pbox, _, _ in pads:
                    if crosses(centre(abox), centre(bbox), pbox):
                        out.append("%s lies on the way from %s to %s" % (p, a, b))
    return out


def main(paths):
    bad = 0
    for path in paths:
        with open(path) as f:
            for line in faults(json.load(f)):
                print("%s: %s" % (path, line))
                bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

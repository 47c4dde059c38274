#!/usr/bin/env python3
"""The zone overlap check on small scenes: each case lays a few boxes and names the faults the check
must print (none for a clean layout)."""
import json, os, subprocess, sys, tempfile

checker = sys.argv[1]


def box(id, name, pos, size, parent=None, zone=True, trigger=True, rot=(0, 0, 0)):
    comps = [{"type": "engine.BoxCollider", "enabled": True,
              "fields": {"isTrigger": trigger, "size": [size, 2, size], "center": [0, 1, 0]}}]
    if zone:
        comps.append({"type": "hospital.ZoneCollider", "enabled": True, "fields": {}})
    return {"id": id, "name": name, "parent": parent, "active": True,
            "transform": {"position": list(pos), "rotation": list(rot), "scale": [1, 1, 1]}, "components": comps}


def holder(id, name, pos):
    return {"id": id, "name": name, "parent": None, "active": True,
            "transform": {"position": list(pos), "rotation": [0, 0, 0], "scale": [1, 1, 1]}, "components": []}


def pad(name, pos, size=1.6):
    return [holder(name, name, pos), holder(name + "P", "Pad", (0, 0, 0)) | {"parent": name},
            box(name + "V", "Volume", (0, 0, 0), size, parent=name + "P")]


def zone(path, pos, size=1.0):
    """A volume at the end of the named chain of objects, the first of them at pos."""
    *holders, leaf = path.split("/")
    out, parent = [], None
    for i, name in enumerate(holders):
        out.append(holder(path + str(i), name, pos if i == 0 else (0, 0, 0)) | {"parent": parent})
        parent = path + str(i)
    return out + [box(path, leaf, (0, 0, 0), size, parent=parent)]


def way():
    return zone("DrugShelf1/RestockZone/Volume", (6, 0, -6)) + zone("Reception1/ReceptionZone/Volume", (-4, 0, 2))


def gate(pos):
    return [box("gate", "ERGate", pos, 0.4, zone=False, trigger=False)]


cases = [
    ("pads side by side", pad("OfficeUnlock", (0, 0, 0)) + pad("ChairsUnlock", (2, 0, 0)), []),
    ("edges touching share no floor", pad("OfficeUnlock", (0, 0, 0)) + pad("ChairsUnlock", (1.6, 0, 0)), []),
    ("a corner shared, offsets through parents",
     pad("OfficeUnlock", (0, 0, 0)) + [holder("office", "DoctorOffice", (1, 0, 1)), box("up", "Volume", (0.2, 0, 0.2), 1.4, "office")],
     ["OfficeUnlock/Pad/Volume overlaps DoctorOffice/Volume"]),
    ("stacked levels of one upgrade", pad("WardUpgrade1Unlock", (0, 0, 0)) + pad("WardUpgrade2Unlock", (0, 0, 0)), []),
    ("levels of two different upgrades",
     pad("WardUpgrade1Unlock", (0, 0, 0)) + pad("ERUpgrade2Unlock", (0.5, 0, 0)),
     ["WardUpgrade1Unlock/Pad/Volume overlaps ERUpgrade2Unlock/Pad/Volume"]),
    ("a bed's pad over its own bed, not over another's",
     pad("Bed1Unlock", (0, 0, 0)) + [holder("b1", "Bed1", (0, 0, 0)), holder("b1z", "BedZone", (0, 0, 0)) | {"parent": "b1"},
                                     box("b1v", "Volume", (0, 0, 0), 1.4, "b1z"),
                                     holder("b2", "Bed2", (0.5, 0, 0)), holder("b2z", "BedZone", (0, 0, 0)) | {"parent": "b2"},
                                     box("b2v", "Volume", (0, 0, 0), 1.4, "b2z")],
     ["Bed1Unlock/Pad/Volume overlaps Bed2/BedZone/Volume", "Bed1/BedZone/Volume overlaps Bed2/BedZone/Volume"]),
    ("a trigger that is no zone is left out", pad("OfficeUnlock", (0, 0, 0)) + [box("ad", "AdArea", (0, 0, 0), 4, zone=False)], []),
    ("a pad reaching into a gate", pad("MedicineNurseUnlock", (0, 0, 0)) + gate((0.9, 0, 0)),
     ["MedicineNurseUnlock/Pad/Volume reaches into ERGate"]),
    ("a pad across the way from the shelves to the desk", way() + pad("PharmacyUpgrade1", (1, 0, -2)),
     ["PharmacyUpgrade1/Pad/Volume lies on the way from DrugShelf1/RestockZone/Volume to Reception1/ReceptionZone/Volume"]),
    ("a pad just within the doctor's reach of the way", way() + pad("MapUnlock", (1, 0, -3.6)),
     ["MapUnlock/Pad/Volume lies on the way from DrugShelf1/RestockZone/Volume to Reception1/ReceptionZone/Volume"]),
    ("a pad beside the way", way() + pad("MapUnlock", (-3, 0, -5)), []),
    ("the pharmacy's own pad, gone before the way is walked", way() + pad("PharmacyUnlock", (1, 0, -2)), []),
    ("a pad against a gate", pad("ERUnlock", (0, 0, 0)) + gate((1.0, 0, 0)), []),
]

failed = 0
for name, objects, expected in cases:
    fd, path = tempfile.mkstemp(suffix=".json")
    with os.fdopen(fd, "w") as f:
        json.dump({"objects": objects}, f)
    try:
        p = subprocess.run([sys.executable, checker, path], capture_output=True, text=True)
    finally:
        os.remove(path)
    got = sorted(line.split(": ", 1)[1] for line in p.stdout.splitlines())
    if got != sorted(expected) or p.returncode != (1 if expected else 0):
        print("FAIL %s: exit %d, printed %s, wanted %s %s" % (name, p.returncode, got, sorted(expected), p.stderr))
        failed += 1

# A turned box would be measured wrongly, so the check refuses it instead of passing it.
fd, path = tempfile.mkstemp(suffix=".json")
with os.fdopen(fd, "w") as f:
    json.dump({"objects": [box("t", "Turned", (0, 0, 0), 1, rot=(0, 45, 0))]}, f)
p = subprocess.run([sys.executable, checker, path], capture_output=True, text=True)
os.remove(path)
if p.returncode == 0:
    print("FAIL a turned box passed unchecked")
    failed += 1
sys.exit(1 if failed else 0)

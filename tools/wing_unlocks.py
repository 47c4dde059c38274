"""What both hospitals' pads sell of the emergency wing and the pharmacy that the wing builder
(tools/hospital1_wing.py) does not lay out itself: the gate that closes the wing until its pad is
bought, the pharmacy's opener and its counter's attendant. Each appends to scenegen's object list."""
from scenegen import objects, obj, comp, ref, looks

# What the pharmacy's pad shows: the counter with its zone and queue, the shelves, the medicine
# store and the opener that lets patients queue.
PHARMACY = ["pharmacyCounter", "pharmacyZone", "pharmacyDrugZone"] + ["pharmacyQueue%d" % i for i in range(3)] + \
    ["pharmacyShelf%d" % i for i in range(3)] + ["pharmacyOpener"]


def er_gate():
    """The wall across the wing's opening; the wing's pad hides it."""
    obj("erGate", "ERGate", parent="world", pos=(11.2, 0, 4.5), components=[
        comp("engine.BoxCollider", size=[0.4, 3, 10], center=[0, 1.5, 0])] + looks("Box", (0.4, 3, 10), "Wall", offset=(0, 1.5, 0)))


def close_pharmacy():
    """Patients pass the counter by until the opener is shown."""
    next(o for o in objects if o["id"] == "pharmacyManager")["components"][0]["fields"]["_unlockedPharmacy"] = False


def pharmacy_opener():
    """The counter's attendant (sold on a pad of its own) and the opener the pharmacy's pad shows;
    both hidden."""
    obj("pharmacyAttendant", "PharmacyAttendant", pos=(7.9, 0, -4.7), layer="Actor", active=False, components=[
        comp("hospital.PharmacyAIUnlock", _pharmacyZone=ref("pharmacyZone", "hospital.PharmacyZone"))]
        + looks("Capsule", (0.5, 1.6, 0.5), "Nurse", offset=(0, 0.8, 0)))
    obj("pharmacyOpener", "PharmacyOpener", active=False, components=[comp(
        "hospital.PharmacyUnlock", _pharmacyUnlockCheck=ref("PharmacyUnlock", "hospital.UnlockCheck"),
        _pharmacyRoom=ref("pharmacyCounter"), _drugRoom=ref("pharmacyDrugZone"),
        _drugZone=ref("pharmacyDrugZone", "engine.Transform"))])


def drug_room_onboarding():
    """The pharmacy pad's late action: shelves start empty, so the doctor is shown where the
    medicine comes from."""
    return {"target": ref("pharmacyOpener", "hospital.PharmacyUnlock"), "method": "DrugRoomOnboarding"}

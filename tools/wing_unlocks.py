"""What both hospitals' pads sell of the emergency wing and the pharmacy that the wing builder
(tools/hospital1_wing.py) does not lay out itself: the gate that closes the wing until its pad is
bought, the pharmacy's opener, its counter's attendant and its upgrades. Each appends to scenegen's object list."""
import unlock_pads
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


def pharmacy_upgrades(prices, at):
    """The pharmacy's upgrade record on its counter and a pad per level at `at`, level n for
    prices[n - 1]: each adds a medicine to a restock and speeds the counter. Returns the pads."""
    # The upgrade's key carries the counter's name (hospital 1's is "1PharmacyCounterUpgradeCheck").
    zones = ["pharmacyUpgrade%d" % i for i in range(len(prices))]
    obj("pharmacyUpgradeCheck", "PharmacyUpgrade", parent="pharmacyCounter", components=[comp(
        "hospital.PharmacyUpgradeCheck", _upgradeZones=[ref(z) for z in zones], _upgradeCam=ref("pharmacyUpgradeCam"),
        _upgradeVFX=ref("pharmacyUpgradeVFX", "engine.ParticleSystem"))])
    obj("pharmacyUpgradeVFX", "UpgradeVFX", parent="pharmacyCounter", pos=(0, 1.5, 0), components=[
        comp("engine.ParticleSystem", duration=1, loop=False, startLifetime=1, startSpeed=2, maxParticles=32, playOnAwake=False)])
    obj("pharmacyUpgradeCam", "CM PharmacyUpgrade", parent="cameras", pos=(7, 12, -13), rot=(50, 0, 0), active=False, components=[
        comp("engine.VirtualCamera", priority=30, fieldOfView=40, follow=ref("pharmacyCounter", "engine.Transform"),
             followBody={"followOffset": [0, 0, 0], "cameraDistance": 11.0})])
    for i, (zone, price) in enumerate(zip(zones, prices)):
        obj(zone, "PharmacyUpgrade%d" % (i + 1), pos=at, active=False)
        actions = [{"target": ref("pharmacyUpgradeCheck", "hospital.PharmacyUpgradeCheck"), "method": "SetLevel", "arg": i + 1},
                   {"target": ref("pharmacyUpgradeCheck", "hospital.PharmacyUpgradeCheck"), "method": "UpgradeCamera"}]
        nxt = [zones[i + 1]] if i + 1 < len(zones) else []
        unlock_pads.pad_zone(zone + "Pad", zone, price, 2, 3.0, 39, sells=nxt, actions=actions, upgrade=True, kind="PharmacyUpgrade",
                             active=True)
    return [zone + "Pad" for zone in zones]

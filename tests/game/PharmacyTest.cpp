// The pharmacy: shelves and their fill, the medicine nurse's delivery, the refill count and the
// medicine nurse's unlock, the counter's sale.
#include <gtest/gtest.h>

#include "FloorFixture.h"
#include "engine/io/Prefs.h"
#include "game/nurses/NurseMedControl.h"
#include "game/patients/PatientControl.h"
#include "game/pharmacy/DrugDeliverZone.h"
#include "game/pharmacy/DrugShelf.h"
#include "game/pharmacy/PharmacyManager.h"
#include "game/unlock/UnlockCheck.h"
#include "engine/scene/Resources.h"

namespace hospital::testing {
namespace {

// Builds the JSON text of one scene object. The arguments pos and components are raw JSON pasted
// in unescaped: pos is a whole array, components the inside of one, with commas between entries.
// An empty parent becomes null and makes a root. Id and name are separate because references use
// the id while path lookups use the name.
std::string Node(const std::string& id, const std::string& name, const std::string& parent, const std::string& pos,
                 const std::string& components, bool active = true, const std::string& layer = "Default") {
    return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "parent": )" + (parent.empty() ? "null" : "\"" + parent + "\"") +
           R"(, "active": )" + (active ? "true" : "false") + R"(, "layer": ")" + layer + R"(", "transform": {"position": )" + pos +
           R"(}, "components": [)" + components + "]}";
}

// Without a component name the reference means the object itself; with one it means that component
// on the object.
std::string R(const std::string& id, const std::string& component = "") {
    return component.empty() ? R"({"ref": ")" + id + R"("})" : R"({"ref": ")" + id + R"(", "component": ")" + component + R"("})";
}

// Shelf k with eight items and its restock zone.
std::string Shelf(int k) {
    // Ids count from 0 and names from 1, so k = 0 gives id "s0" and the object the tests find as
    // "/Shelf1".
    const std::string id = "s" + std::to_string(k), zone = id + "Restock";
    std::string items;
    // Each entry brings its own leading comma, so the list can be pasted straight after the Items
    // node below without another separator.
    for (int i = 0; i < 8; ++i) items += "," + Node(id + "i" + std::to_string(i), "Item", id + "Items", "[0, 0, 0]", "");
    return Node(id, "Shelf" + std::to_string(k + 1), "", "[" + std::to_string(4 * k) + ", 0, 5]",
                R"({"type": "hospital.DrugShelf", "fields": {"_deliverZone": )" + R(zone, "hospital.DrugDeliverZone") +
                    R"(, "_drugItems": )" + R(id + "Items") + "}}") + "," +
           Node(id + "Items", "Items", id, "[0, 0, 0]", "") + items + "," +
           Node(zone, "Restock", id, "[0, 0, 1]",
                R"({"type": "hospital.DrugDeliverZone", "fields": {"_zoneObject": )" + R(zone + "Vol") + R"(, "_zoneCollider": )" +
                    R(zone + "Vol", "hospital.ZoneCollider") + R"(, "_drugShelf": )" + R(id, "hospital.DrugShelf") + "}}",
                true, "Default") + "," +
           Node(zone + "Vol", "Volume", zone, "[0, 0, 0]",
                R"({"type": "engine.BoxCollider", "fields": {"isTrigger": true, "size": [1, 2, 1]}}, {"type": "hospital.ZoneCollider", "fields": {}})",
                true, "Zone");
}

// Scene and helpers for the pharmacy tests. A test writes any stored preferences first, then calls
// BuildPharmacy, since the components read them as the scene comes up; only after that do ph() and
// the path lookups have something to return.
class PharmacyTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        // The template has to exist before a scene is built, because the pool entry below names it
        // by its asset path.
        WriteResource("templates/MedBox", R"({"template": true, "objects": [{"id": "r", "name": "MedBox", "parent": null,
            "active": true, "components": []}]})");
        _extraPools = R"(, {"Object": {"asset": "templates/MedBox"}, "Amount": 2})";
    }
    // The pharmacy manager with two shelves and a medicine nurse whose unlock shows `flag`.
    void BuildPharmacy() {
        // The unlock needs a single step (_requirement 1) and both it and "hired" start inactive.
        // One counted step therefore shows up as the unlock becoming active, and a purchase as
        // "hired" becoming active.
        BuildFloor(Node("ph", "PharmacyManager", "", "[0, 0, 0]",
                        R"({"type": "hospital.PharmacyManager", "fields": {"_unlockedPharmacy": true, "_drugShelves": [)" +
                            R("s0", "hospital.DrugShelf") + "," + R("s1", "hospital.DrugShelf") +
                            R"(], "_pharmacyQueueSlots": [)" + R("q0", "engine.Transform") + R"(], "_medRefillNurse": )" + R("flag", "hospital.UnlockCheck") +
                            R"(, "_medRefillNurseRequirement": [{"target": )" + R("flag", "hospital.UnlockCheck") +
                            R"(, "method": "RequirementCheck"}]}})") +
                   "," + Node("q0", "Queue0", "", "[0, 0, -5]", "") + "," + Node("flags", "Flags", "", "[0, 0, 0]", "") + "," +
                   Node("flag", "MedNurseUnlock", "flags", "[0, 0, 0]",
                        R"({"type": "hospital.UnlockCheck", "fields": {"_requirement": 1, "_fullEnabled": [)" + R("hired") +
                            R"(], "_unlockCameraDirect": )" + R("flag", "hospital.UnlockCameraDirect") +
                            R"(}}, {"type": "hospital.UnlockCameraDirect", "fields": {"_follow": )" + R("flag", "engine.Transform") + "}}",
                        false) +
                   "," + Node("hired", "NurseAtWork", "", "[0, 0, 0]", "", false) +
                   "," + Shelf(0) + "," + Shelf(1) + "," +
                   Node("nurse", "MedNurse", "", "[2, 0, 0]",
                        R"({"type": "engine.NavMeshAgent", "fields": {}}, {"type": "hospital.NurseMedControl", "fields": {"_agent": {"ref": "nurse", "component": "engine.NavMeshAgent"}, "_stackSlot": {"ref": "nurseSlot", "component": "engine.Transform"}, "_stackSlotCursor": {"ref": "nurseSlot", "component": "engine.Transform"}}})") +
                   "," + Node("nurseSlot", "Slot", "nurse", "[0, 1, 0]", "") + "," +
                   Node("box", "Box", "", "[0, 0, 0]", ""));
        Step();
    }
    // Looks the instance up on each call, so it stays valid after Restart has replaced the
    // manager.
    PharmacyManager& ph() { return *PharmacyManager::Instance(); }
    // The app closed and opened again on the same preferences.
    void Restart() {
        // Preferences are left alone, which is what makes this a restart and not a new game.
        // References taken before this call point at destroyed objects and must be fetched again.
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Step();
        engine::Resources::UnloadAll();
        BuildPharmacy();
    }
    engine::Object& Any(const std::string& name) {
        // Searches by bare name and returns the first match. It is used for objects that may be
        // inactive, such as "NurseAtWork".
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return *o;
        // Records the failure without stopping the test, so a real object must still be returned
        // for the reference.
        ADD_FAILURE() << name;
        return *world().Find("/Doctor");
    }
    // Goes through the active parent "Flags" to its first child, as the unlock itself may be
    // inactive. Another child placed before it in the scene would break this.
    bool NurseUnlocked() { return world().Find("/Flags")->transform().GetChild(0)->object().activeSelf(); }
};

TEST_F(PharmacyTest, AShelfIsNeverFilledAboveWhatOneBoxHolds) {
    BuildPharmacy();
    auto& shelf = Get<DrugShelf>("/Shelf1");
    EXPECT_TRUE(shelf.NeedRestock());
    // Forty additions go far past the capacity of 6. The shelf also has eight item objects, so the
    // limit is not simply the number of items.
    for (int i = 0; i < 40; ++i) {
        shelf.AddDrug();
        EXPECT_LE(shelf.DrugLeft(), shelf.Capacity());
    }
    EXPECT_EQ(shelf.Capacity(), 6);
    // The stored stock must match the live one, under a key that ends in the shelf's object name.
    EXPECT_EQ(engine::Prefs::GetInt("1Shelf1"), shelf.DrugLeft());
}

TEST_F(PharmacyTest, AMedicineNurseArrivingAtAShelfFilledMeanwhileKeepsHerBox) {
    BuildPharmacy();
    auto& shelf = Get<DrugShelf>("/Shelf1");
    auto& zone = Get<DrugDeliverZone>("/Shelf1/Restock");
    auto& nurse = Get<NurseMedControl>("/MedNurse");
    nurse.GetStack(*world().Find("/Box"));
    shelf.AddDrug();
    shelf.FillShelf(true);
    // Both baselines are read after the shelf was filled, so any later difference could only come
    // from the refused delivery.
    const int drugs = shelf.DrugLeft();
    const int refills = ph().RefillTimes;
    EXPECT_FALSE(zone.NurseDeliverDrug(nurse));
    // The same wait as for the accepted delivery below, so a box wrongly sent to the shelf would
    // have landed by now.
    Run(0.5);
    EXPECT_EQ(shelf.DrugLeft(), drugs);
    EXPECT_EQ(ph().RefillTimes, refills);
    EXPECT_TRUE(nurse.IsCarryingStack());

    // At an empty shelf she unloads: the shelf fills when the box lands, and she is free again.
    auto& empty = Get<DrugShelf>("/Shelf2");
    auto& emptyZone = Get<DrugDeliverZone>("/Shelf2/Restock");
    Run(1.2);
    EXPECT_TRUE(emptyZone.NurseDeliverDrug(nurse));
    // She is free as soon as the delivery is accepted, while the stock is checked only after the
    // box has had half a second to land.
    EXPECT_FALSE(nurse.IsCarryingStack());
    Run(0.5);
    // A range is checked, not an exact amount: one box may bring 4, 5 or 6, and 6 is the capacity.
    EXPECT_GE(empty.DrugLeft(), 4);
    EXPECT_LE(empty.DrugLeft(), 6);
    // One more than the baseline covers both attempts: the refused delivery counted nothing and
    // the accepted one counted once.
    EXPECT_EQ(ph().RefillTimes, refills + 1);
    EXPECT_EQ(engine::Prefs::GetInt("1RefillTimes"), refills + 1);
}

TEST_F(PharmacyTest, ReloadingDoesNotAdvanceTheMedicineNursesUnlockButTheNextRefillDoes) {
    // Must be stored before the scene is built, or the manager would start without it.
    engine::Prefs::SetInt("1RefillTimes", 9);
    BuildPharmacy();
    Step(3);
    EXPECT_EQ(ph().RefillTimes, 9);
    // The unlock needs only one step, so a single stray count during loading would already have
    // revealed it.
    EXPECT_FALSE(NurseUnlocked()) << "loading counted no step";
    auto& shelf = Get<DrugShelf>("/Shelf1");
    shelf.AddDrug();
    shelf.FillShelf(false);
    // 9 stored plus this refill gives 10. The reveal is expected within the same call, with no
    // frame run in between.
    EXPECT_EQ(ph().RefillTimes, 10);
    EXPECT_TRUE(NurseUnlocked());
}

// The ninth refill reveals the nurse's unlock; a restart shows it again, still unbought, without a
// step counted; once bought, every later start has the nurse at work.
TEST_F(PharmacyTest, TheMedicineNursesUnlockIsKeptThroughRestartsOnSaleAndOnceBought) {
    // With 8 stored, the first fill below makes the ninth refill.
    engine::Prefs::SetInt("1RefillTimes", 8);
    BuildPharmacy();
    // Fetches the shelf on each call because Restart destroys the previous one.
    auto fill = [&] {
        auto& shelf = Get<DrugShelf>("/Shelf1");
        shelf.AddDrug();
        shelf.FillShelf(false);
    };
    fill();
    EXPECT_TRUE(NurseUnlocked());
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt("1MedNurseUnlock", -1), 0) << "revealed, not bought";
    EXPECT_EQ(engine::Prefs::GetInt("1MedNurseUnlockReq"), 1);

    Restart();
    EXPECT_TRUE(NurseUnlocked());
    // A revealed unlock must not bring the nurse in; that waits for FullUnlock.
    EXPECT_FALSE(Any("NurseAtWork").activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("1MedNurseUnlockReq"), 1) << "a start counts no step";
    fill();
    EXPECT_EQ(engine::Prefs::GetInt("1MedNurseUnlockReq"), 1) << "a revealed unlock counts no more";

    Any("MedNurseUnlock").GetComponent<UnlockCheck>()->FullUnlock();
    Restart();
    EXPECT_TRUE(NurseUnlocked());
    EXPECT_TRUE(Any("NurseAtWork").activeSelf());
    // 8 stored plus two fills gives 10, so neither restart added a refill.
    EXPECT_EQ(ph().RefillTimes, 10);
}

// Closed after the ninth refill was counted but before the reveal shot showed the unlock: the
// next start reveals it without counting again.
TEST_F(PharmacyTest, AStartAfterTheCountWasReachedRevealsTheUnlockTheShotNeverShowed) {
    // These two values recreate the interrupted state by hand: nine refills and the one required
    // step are stored, but there is no "1MedNurseUnlock" key yet.
    engine::Prefs::SetInt("1RefillTimes", 9);
    engine::Prefs::SetInt("1MedNurseUnlockReq", 1);
    BuildPharmacy();
    EXPECT_TRUE(NurseUnlocked());
    EXPECT_EQ(engine::Prefs::GetInt("1MedNurseUnlockReq"), 1);
    // The start itself writes the 0 for revealed but not bought; with the key still missing this
    // would read -1.
    EXPECT_EQ(engine::Prefs::GetInt("1MedNurseUnlock", -1), 0);
}

TEST_F(PharmacyTest, ASaleTakesFromAStockedShelfAndTheLastItemStaysUntilTheShelfIsEmpty) {
    BuildPharmacy();
    // Only the second shelf is stocked, so each sale has to pass over the empty first one.
    auto& shelf = Get<DrugShelf>("/Shelf2");
    shelf.AddDrug();
    shelf.FillShelf(false);
    // The loop runs on the actual stock, since the amount a fill brings is not fixed here.
    const int drugs = shelf.DrugLeft();
    for (int i = 0; i < drugs; ++i) {
        EXPECT_TRUE(ph().HasDrugLeft());
        ph().SellDrug();
        // This also runs after the final sale, when the stock is 0, so one item must still be
        // visible then.
        EXPECT_GE(shelf.VisibleItems(), 1);
    }
    EXPECT_TRUE(shelf.NeedRestock());
    EXPECT_FALSE(ph().HasDrugLeft());
    // With both shelves empty the answer is the first one in the manager's list, not the one that
    // has just sold out.
    EXPECT_EQ(ph().CheckDrugLeftSingle(), &Get<DrugShelf>("/Shelf1"));
}

}  // namespace
}  // namespace hospital::testing

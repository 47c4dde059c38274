/*
 * Each toggle returns at once outside development builds and otherwise only switches objects
 * through SetActive. Zones use the EnableZone and DisableZone of ExpansionChanges, which also
 * switch the component's own object, while the emergency room and pharmacy swap its two lists
 * directly. The reception and pharmacy toggles flip a flag kept in memory; ToggleZone and
 * ToggleERLevel work out the state from their input, so repeating them changes nothing more.
 */
#include "game/unlock/LevelTest.h"

#include "game/unlock/ExpansionChanges.h"
#include "sdk/foundation/settings/BuildSetting.h"

namespace hospital {

namespace {
void Set(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
bool Dev() { return Halvern::BuildSetting::IS_DEV(); }
}  // namespace

void BedUnlockData::TurnOnBed() {
    Set(_bed, true);
    Set(_bedUnlock, true);
    Set(_bedZone, false);
}

// _bedZone is not touched here, so after an earlier TurnOnBed it stays hidden.
void BedUnlockData::TurnOffBed() {
    Set(_bed, false);
    Set(_bedUnlock, false);
}

void ZoneData::EnableZone() {
    if (auto* e = ZoneObject.Get()) e->EnableZone();
}

// The first n beds go on and the rest off: with 6 beds and n = 4, beds 0 to 3 show. Zero or less
// turns off the whole list, and an n above its size turns it all on.
void ZoneData::EnableBeds(int n) {
    for (int i = 0; i < static_cast<int>(Beds.size()); ++i) {
        if (i < n) Beds[static_cast<std::size_t>(i)].TurnOnBed();
        else Beds[static_cast<std::size_t>(i)].TurnOffBed();
    }
}

void ZoneData::DisableZone() {
    if (auto* e = ZoneObject.Get()) e->DisableZone();
    for (auto& b : Beds) b.TurnOffBed();
}

void LevelTest::Reflect(engine::TypeBuilder<LevelTest>& t) {
    t.Field("Zone", &LevelTest::Zone)
        .Field("BedAmount", &LevelTest::BedAmount)
        .Field("ZoneData", &LevelTest::Zones)
        .Field("Reception1", &LevelTest::Reception1)
        .Field("Reception2Enable", &LevelTest::Reception2Enable)
        .Field("Reception2Disable", &LevelTest::Reception2Disable)
        .Field("ERLevel2Enables", &LevelTest::ERLevel2Enables)
        .Field("ERLevel2", &LevelTest::ERLevel2)
        .Field("ERLevel3Enables", &LevelTest::ERLevel3Enables)
        .Field("ERLevel3", &LevelTest::ERLevel3)
        .Field("PharmacyEnables", &LevelTest::PharmacyEnables)
        .Field("PharmacyChanges", &LevelTest::PharmacyChanges)
        .Method("ToggleZone", &LevelTest::ToggleZone)
        .Method("ToggleReception1", &LevelTest::ToggleReception1)
        .Method("ToggleReception2", &LevelTest::ToggleReception2)
        .Method("ToggleERLevel", &LevelTest::ToggleERLevel)
        .Method("TogglePharmacy", &LevelTest::TogglePharmacy);
}

void LevelTest::SetAll(const Objects& objects, bool on) {
    for (auto& o : objects) Set(o, on);
}

// Leaves the active state of the component's own object alone, unlike
// ExpansionChanges::EnableZone.
void LevelTest::ApplyExpansion(ExpansionChanges* e, bool on) {
    if (!e) return;
    for (auto& o : e->Disables()) Set(o, !on);
    for (auto& o : e->Enables()) Set(o, on);
}

void LevelTest::ToggleZone() {
    if (!Dev()) return;
    // Entry 0 is skipped and keeps its state. With Zone = 2 and BedAmount = 3, zone 1 shows up to
    // 4 beds, zone 2 shows up to 3, and zones from 3 on are hidden.
    for (int j = 1; j < static_cast<int>(Zones.size()); ++j) {
        auto& z = Zones[static_cast<std::size_t>(j)];
        if (j < Zone) {
            z.EnableZone();
            z.EnableBeds(4);
        } else if (j == Zone) {
            z.EnableZone();
            z.EnableBeds(BedAmount);
        } else {
            z.DisableZone();
        }
    }
}

void LevelTest::ToggleReception1() {
    if (!Dev()) return;
    // The flag starts true, so the first call hides the desk.
    _reception1Active = !_reception1Active;
    SetAll(Reception1, _reception1Active);
}

void LevelTest::ToggleReception2() {
    if (!Dev()) return;
    _reception2Active = !_reception2Active;
    SetAll(Reception2Enable, _reception2Active);
    SetAll(Reception2Disable, !_reception2Active);
}

void LevelTest::ToggleERLevel(int level) {
    if (!Dev()) return;
    const auto apply = [](const Objects& extra, ExpansionChanges* e, bool on) {
        SetAll(extra, on);
        ApplyExpansion(e, on);
    };
    // Levels build on each other, so 3 keeps the level 2 set on. Level 2 is applied first, so an
    // object listed in both sets ends as level 3 leaves it. Above 3 nothing changes.
    if (level < 2) {
        apply(ERLevel2Enables, ERLevel2.Get(), false);
        apply(ERLevel3Enables, ERLevel3.Get(), false);
    } else if (level == 2) {
        apply(ERLevel2Enables, ERLevel2.Get(), true);
        apply(ERLevel3Enables, ERLevel3.Get(), false);
    } else if (level == 3) {
        apply(ERLevel2Enables, ERLevel2.Get(), true);
        apply(ERLevel3Enables, ERLevel3.Get(), true);
    }
}

void LevelTest::TogglePharmacy() {
    if (!Dev()) return;
    _pharmacyActive = !_pharmacyActive;
    ApplyExpansion(PharmacyChanges.Get(), _pharmacyActive);
    SetAll(PharmacyEnables, _pharmacyActive);
}

}  // namespace hospital

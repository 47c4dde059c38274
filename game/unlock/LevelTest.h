#pragma once
// Development toggles for checking a hospital's layout without playing: how many zones and beds
// show, the two reception desks, the emergency room's levels and the pharmacy. They change only
// which scene objects are active, save nothing, and answer only in development builds.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/unlock/ExpansionChanges.h"

namespace hospital {


struct BedUnlockData {
    engine::Ref<engine::Object> _bed;
    engine::Ref<engine::Object> _bedUnlock;
    engine::Ref<engine::Object> _bedZone;
    void TurnOnBed();
    void TurnOffBed();
    static void Reflect(engine::TypeBuilder<BedUnlockData>& t) {
        t.Field("_bed", &BedUnlockData::_bed).Field("_bedUnlock", &BedUnlockData::_bedUnlock).Field("_bedZone", &BedUnlockData::_bedZone);
    }
};

struct ZoneData {
    engine::Ref<ExpansionChanges> ZoneObject;
    std::vector<BedUnlockData> Beds;
    void EnableZone();
    void EnableBeds(int n);
    void DisableZone();
    static void Reflect(engine::TypeBuilder<ZoneData>& t) { t.Field("ZoneObject", &ZoneData::ZoneObject).Field("Beds", &ZoneData::Beds); }
};

class LevelTest : public engine::Behaviour {
    ENGINE_TYPE(LevelTest, engine::Behaviour, "hospital.LevelTest")
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;
    static void Reflect(engine::TypeBuilder<LevelTest>& t);

    void ToggleZone();
    void ToggleReception1();
    void ToggleReception2();
    void ToggleERLevel(int level);
    void TogglePharmacy();

    int Zone = 1;
    int BedAmount = 4;
    std::vector<ZoneData> Zones;

private:
    static void SetAll(const Objects& objects, bool on);
    static void ApplyExpansion(ExpansionChanges* e, bool on);

    Objects Reception1;
    bool _reception1Active = true;
    Objects Reception2Enable;
    Objects Reception2Disable;
    bool _reception2Active = false;
    Objects ERLevel2Enables;
    engine::Ref<ExpansionChanges> ERLevel2;
    Objects ERLevel3Enables;
    engine::Ref<ExpansionChanges> ERLevel3;
    Objects PharmacyEnables;
    engine::Ref<ExpansionChanges> PharmacyChanges;
    bool _pharmacyActive = false;
};

}  // namespace hospital

#pragma once
// Gives every unlock pad of a hospital its price when it wakes, before any pad starts: six pairs
// of a price list and its pads, entry i pricing pad i. A list shorter than its pads is reported
// and the pads it does not reach keep their scene price.
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/Singleton.h"
#include "game/data/ScriptableListInt.h"

namespace hospital {

class UnlockZone;

class UnlockManager : public Singleton<UnlockManager> {
    ENGINE_TYPE(UnlockManager, Singleton<UnlockManager>, "hospital.UnlockManager")
public:
    static void Reflect(engine::TypeBuilder<UnlockManager>& t);

protected:
    void Awake() override;

private:
    using Zones = std::vector<engine::Ref<UnlockZone>>;
    void Assign(const char* name, ScriptableListInt* prices, const Zones& zones);

    engine::Ref<ScriptableListInt> _eRUnlockData;
    Zones _eRUnlocksZones;
    engine::Ref<ScriptableListInt> _mainUnlockData;
    Zones _mainUnlockZones;
    engine::Ref<ScriptableListInt> _nurseUnlockData;
    Zones _nurseUnlockZones;
    engine::Ref<ScriptableListInt> _pharmacyUnlockData;
    Zones _pharmacyUnlockZones;
    engine::Ref<ScriptableListInt> _receptionUnlockData;
    Zones _receptionZones;
    engine::Ref<ScriptableListInt> _nurseAIUnlockData;
    Zones _nurseAIZones;
};

}  // namespace hospital

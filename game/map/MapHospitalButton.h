#pragma once
// A hospital's button in a list-style map: selects its hospital for the level-info panel, and
// shows its unlocked look when bound to do so.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/data/LevelData.h"

namespace hospital {

class MapHospitalButton : public engine::Behaviour {
    ENGINE_TYPE(MapHospitalButton, engine::Behaviour, "hospital.MapHospitalButton")
public:
    static void Reflect(engine::TypeBuilder<MapHospitalButton>& t);
    void SetLevelData();
    void UnlockButton();

private:
    static void Show(const engine::Ref<engine::Object>& o, bool on) {
        if (o) o->SetActive(on);
    }
    engine::Ref<LevelData> _levelData;
    engine::Ref<engine::Object> _button;
    engine::Ref<engine::Object> _unlocked;
    engine::Ref<engine::Object> _locked;
    engine::Ref<engine::Object> _order;
};

}  // namespace hospital

#pragma once
// One hospital's building on the map, with its lock markers. The building's colliders sit in its
// unlocked look, so a locked building takes no tap.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/LevelData.h"

namespace hospital {

class MapHospital : public engine::Behaviour {
    ENGINE_TYPE(MapHospital, engine::Behaviour, "hospital.MapHospital")
public:
    static void Reflect(engine::TypeBuilder<MapHospital>& t);

    LevelData* GetLevelData() const { return _levelData.Get(); }
    engine::Transform* CameraAnchor() const { return _cameraAnchor.Get(); }
    void Unlock();
    void Lock();

protected:
    void Start() override;

private:
    static void Show(const engine::Ref<engine::Object>& o, bool on) {
        if (o) o->SetActive(on);
    }
    engine::Ref<LevelData> _levelData;
    engine::Ref<engine::Object> _unlocked;
    engine::Ref<engine::Object> _locked;
    engine::Ref<engine::Object> _youAreHere;
    engine::Ref<engine::Object> _closed;
    engine::Ref<engine::Transform> _cameraAnchor;
};

}  // namespace hospital

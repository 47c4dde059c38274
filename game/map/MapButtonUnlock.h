#pragma once
// Keeps hospital 1's map button hidden until the map has been unlocked once ("MapButtonUnlocked").
#include "engine/core/Behaviour.h"

namespace hospital {

class MapButtonUnlock : public engine::Behaviour {
    ENGINE_TYPE(MapButtonUnlock, engine::Behaviour, "hospital.MapButtonUnlock")
public:
    static constexpr const char* kMapButtonUnlocked = "MapButtonUnlocked";
    static void Reflect(engine::TypeBuilder<MapButtonUnlock>& t);
    void UnlockMap();

protected:
    void Awake() override;
};

}  // namespace hospital

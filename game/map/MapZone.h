#pragma once
// The floor area that opens the map after half a second of standing; the player must leave it
// before it opens the map again. Control comes back when the map closes.
#include "engine/core/Routine.h"
#include "game/zones/Zone.h"

namespace hospital {

class MapZone : public Zone {
    ENGINE_TYPE(MapZone, Zone, "hospital.MapZone")
public:
    static void Reflect(engine::TypeBuilder<MapZone>& t);
    engine::Routine ReturnControl();

    float MAX_TIME = 0.5f;  // [Units: s]

protected:
    void ProcessZone() override;
    void PlayerLeavesZone() override;

private:
    float _timer = 0.f;
    bool _canOpenMap = true;
};

}  // namespace hospital

#pragma once
// The trigger volume of a zone: knows whether a body is inside it.
//
// It counts the bodies inside (each collider once), so one of two bodies leaving does not clear
// it. A body that is deactivated or disabled inside sends no exit; it stops counting from then on.
// A volume shown again around a body that stands in it hears that body enter on the next physics
// step, so showing a zone under a standing doctor counts as his entering it. What enters is not
// tested: the scene's layers keep every body but the player's out of zone volumes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace hospital {

class ZoneCollider : public engine::Behaviour {
    ENGINE_TYPE(ZoneCollider, engine::Behaviour, "hospital.ZoneCollider")
public:
    static void Reflect(engine::TypeBuilder<ZoneCollider>&) {}

    bool IsPlayerHere();
    // Forgets every body inside (hiding a volume sends no exit).
    void PlayerNotHere() { _inside.clear(); }
    int BodiesInside();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Prune();
    std::vector<engine::Ref<engine::Collider>> _inside;
};

}  // namespace hospital

/*
 * Enters an obstacle in the navigation state while it is active and supplies its world-space box
 * to the bake.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/Object.h"
#include "engine/nav/NavWorld.h"

namespace engine {

void NavMeshObstacle::Reflect(TypeBuilder<NavMeshObstacle>& t) {
    t.Field("center", &NavMeshObstacle::center).Field("size", &NavMeshObstacle::size);
}

void NavMeshObstacle::OnActiveChanged(bool on) {
    // Switching off only looks up existing state, so teardown does not create any.
    NavWorld* nav = on ? NavWorld::Current() : NavWorld::IfBound();
    if (!nav) return;
    if (on) nav->AddObstacle(*this);
    else nav->RemoveObstacle(*this);
}

NavBox NavMeshObstacle::WorldBox() const {
    return NavBox::FromLocal(transform().localToWorldMatrix(), center, size, false);
}

}  // namespace engine

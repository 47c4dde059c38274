/*
 * Enters a surface in the navigation state while it is active, supplies its walkable boxes to the
 * bake and can start a bake at once.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Object.h"
#include "engine/nav/NavWorld.h"

namespace engine {

void NavMeshSurface::Reflect(TypeBuilder<NavMeshSurface>& t) {
    t.Field("walkableBoxes", &NavMeshSurface::walkableBoxes).Field("settings", &NavMeshSurface::settings);
}

void NavMeshSurface::OnActiveChanged(bool on) {
    // Switching off must not create navigation state, hence IfBound.
    NavWorld* nav = on ? NavWorld::Current() : NavWorld::IfBound();
    if (!nav) return;
    if (on) nav->AddSurface(*this);
    else nav->RemoveSurface(*this);
}

bool NavMeshSurface::BuildNavMesh() {
    NavWorld* nav = NavWorld::Current();
    return nav && nav->Bake();
}

// Appends to out, since a bake gathers several surfaces in one list.
void NavMeshSurface::CollectBoxes(std::vector<NavBox>& out) const {
    const glm::mat4 m = transform().localToWorldMatrix();
    for (const NavBoxSource& b : walkableBoxes) out.push_back(NavBox::FromLocal(m, b.center, b.size, true));
}

}  // namespace engine

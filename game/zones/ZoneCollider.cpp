/*
 * Keeps the list of bodies inside from enter and exit events and cleans it on each question, so
 * presence never rests on an exit event that did not come.
 */
#include "game/zones/ZoneCollider.h"

#include <algorithm>

namespace hospital {

void ZoneCollider::OnTriggerEnter(engine::Collider& other) {
    // A second enter from the same collider is ignored; one exit then removes it fully.
    for (auto& c : _inside)
        if (c.Get() == &other) return;
    _inside.emplace_back(&other);
}

void ZoneCollider::OnTriggerExit(engine::Collider& other) {
    std::erase_if(_inside, [&](const engine::Ref<engine::Collider>& c) { return c.Get() == &other; });
}

void ZoneCollider::Prune() {
    std::erase_if(_inside, [](const engine::Ref<engine::Collider>& c) { return !c || !c->isActiveAndEnabled(); });
}

bool ZoneCollider::IsPlayerHere() { return BodiesInside() > 0; }

int ZoneCollider::BodiesInside() {
    // Pruning changes the list, which is why the two queries are not const.
    Prune();
    return static_cast<int>(_inside.size());
}

}  // namespace hospital

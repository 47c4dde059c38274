/*
 * Ties a collider's active state to its registration in the world's physics scene, which also
 * answers which body it belongs to.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Field("isTrigger", &Collider::_isTrigger).Field("center", &Collider::_center);
}

Collider::~Collider() {
    // The weak pointer no longer locks once the scene has gone.
    if (auto scene = _scene.lock()) scene->Remove(*this);
}

void Collider::OnActiveChanged(bool on) {
    if (on) PhysicsScene::For(object().world()).Add(*this);
    else if (auto scene = _scene.lock()) scene->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    auto scene = _scene.lock();
    return scene ? scene->BodyOf(*this) : nullptr;
}

}  // namespace engine

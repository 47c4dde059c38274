/*
 * Ties a body to the physics scene of its world: activation adds it, deactivation or destruction
 * removes it. The scene is held weakly, so removal is skipped once the scene is gone. Pose calls
 * go straight to the transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Object.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Field("isKinematic", &Rigidbody::_isKinematic).Field("constraints", &Rigidbody::_constraints);
}

Rigidbody::~Rigidbody() {
    if (auto scene = _scene.lock()) scene->Remove(*this);
}

void Rigidbody::OnActiveChanged(bool active) {
    if (active) PhysicsScene::For(object().world()).Add(*this);
    else if (auto scene = _scene.lock()) scene->Remove(*this);
}

void Rigidbody::SetFreezeRotation(bool on) {
    // Changes only the rotation bits: from 20 (4 + 16), on gives 116 and off gives 4.
    int c = static_cast<int>(_constraints), r = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    _constraints = static_cast<RigidbodyConstraints>(on ? (c | r) : (c & ~r));
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(const glm::vec3& p) { transform().SetPosition(p); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(const glm::quat& q) { transform().SetRotation(q); }

}  // namespace engine

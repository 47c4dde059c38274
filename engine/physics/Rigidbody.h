#pragma once
// A body moved by the physics step. Each fixed step a non-kinematic body moves by its velocity
// (frozen position axes stay put) and slides along the solid colliders that have no body of
// their own; the part of the velocity that pushes into such a collider is removed. Its angular
// velocity turns it, except about frozen rotation axes. Bodies pass through one another.
//
// A kinematic body is not moved by physics: code or animation moves its transform, and it still
// takes part in trigger pairs. There is no gravity and no mass: the game drives bodies by setting
// their velocity every physics step.
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsScene;

class Rigidbody : public Component {
    ENGINE_TYPE(Rigidbody, Component, "engine.Rigidbody")
public:
    static void Reflect(TypeBuilder<Rigidbody>& t);
    ~Rigidbody() override;

    glm::vec3 velocity() const { return _velocity; }
    void SetVelocity(const glm::vec3& v) { _velocity = v; }
    // [Units: radians per second, world axes]
    glm::vec3 angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const glm::vec3& w) { _angularVelocity = w; }
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool on) { _isKinematic = on; }
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints c) { _constraints = c; }
    bool freezeRotation() const { return HasFlag(_constraints, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool on);

    // The body's pose is its object's transform.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);

protected:
    void OnActiveChanged(bool active) override;

private:
    friend class PhysicsScene;
    glm::vec3 _velocity{0.f};
    glm::vec3 _angularVelocity{0.f};
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    std::weak_ptr<PhysicsScene> _scene;
};

}  // namespace engine

#pragma once
// Base of the box, sphere and capsule colliders: a shape on a scene object, solid or a trigger.
//
// A collider takes part in physics while it is enabled and its object is active in a live scene.
// Its rigid body is the nearest one on its object or an ancestor (looked up again whenever a body
// comes or goes). Trigger notices need a rigid body on one side of the pair; they go to every
// behaviour of both colliders' objects (and of the bodies' objects, when those differ), including
// disabled ones. Disabling, deactivating or destroying a collider inside a trigger sends no exit;
// a collider that becomes active inside another gets its enter on the next fixed step.
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"

namespace engine {

class PhysicsScene;
class Rigidbody;

class Collider : public Behaviour {
    ENGINE_TYPE(Collider, Behaviour, "engine.Collider")
public:
    static void Reflect(TypeBuilder<Collider>& t);
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool on) { _isTrigger = on; }
    // In the object's local space (scaled with it).
    glm::vec3 center() const { return _center; }
    void SetCenter(const glm::vec3& c) { _center = c; ++_shapeVersion; }

    // The body this collider moves with, or nullptr (a static collider). Only while registered.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape as the transform stands now.
    Bounds bounds() const { return WorldShape().bounds(); }
    // The shape in world space as the transform stands now.
    virtual Shape WorldShape() const = 0;

protected:
    void OnActiveChanged(bool activeAndEnabled) override;
    // Subclasses bump this when a size changes, so the physics scene refreshes the shape.
    void ShapeChanged() { ++_shapeVersion; }

    bool _isTrigger = false;
    glm::vec3 _center{0.f};

private:
    friend class PhysicsScene;
    std::weak_ptr<PhysicsScene> _scene;
    int _slot = -1;
    std::uint32_t _shapeVersion = 0;
};

}  // namespace engine

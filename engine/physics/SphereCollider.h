#pragma once
// A sphere collider; the radius scales with the largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_TYPE(SphereCollider, Collider, "engine.SphereCollider")
public:
    static void Reflect(TypeBuilder<SphereCollider>& t);

    float radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; ShapeChanged(); }
    Shape WorldShape() const override;

private:
    float _radius = 0.5f;  // [Limit: >= 0] [Units: local units]
};

}  // namespace engine

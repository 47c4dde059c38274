#pragma once
// A capsule collider: a cylinder with hemispherical ends along one local axis. The height counts
// the ends; a height below twice the radius gives a sphere.
#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
    ENGINE_TYPE(CapsuleCollider, Collider, "engine.CapsuleCollider")
public:
    static void Reflect(TypeBuilder<CapsuleCollider>& t);

    float radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; ShapeChanged(); }
    float height() const { return _height; }
    void SetHeight(float h) { _height = h; ShapeChanged(); }
    CapsuleDirection direction() const { return _direction; }
    void SetDirection(CapsuleDirection d) { _direction = d; ShapeChanged(); }
    Shape WorldShape() const override;

private:
    float _radius = 0.5f;  // [Limit: >= 0] [Units: local units]
    float _height = 2.f;   // [Limit: >= 0] [Units: local units, ends included]
    CapsuleDirection _direction = CapsuleDirection::Y;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CapsuleDirection, {engine::CapsuleDirection::X, "X"}, {engine::CapsuleDirection::Y, "Y"},
                  {engine::CapsuleDirection::Z, "Z"})

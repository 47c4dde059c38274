#pragma once
// An oriented box collider: centre and size in the object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_TYPE(BoxCollider, Collider, "engine.BoxCollider")
public:
    static void Reflect(TypeBuilder<BoxCollider>& t);

    glm::vec3 size() const { return _size; }
    void SetSize(const glm::vec3& s) { _size = s; ShapeChanged(); }
    Shape WorldShape() const override;

private:
    glm::vec3 _size{1.f};  // [Limit: >= 0] [Units: local units]
};

}  // namespace engine

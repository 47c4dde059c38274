/*
 * Chooses the mesh a shape draws and places it in the world. WorldMatrix and WorldBounds share
 * LocalMatrix, so the box used for culling and shadows follows the drawn geometry.
 */
#include "engine/render/MeshShape.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

void MeshShape::Reflect(TypeBuilder<MeshShape>& t) {
    t.Field("shape", &MeshShape::_shape)
        .Field("mesh", &MeshShape::_mesh)
        .Field("size", &MeshShape::_size)
        .Field("offset", &MeshShape::_offset)
        .Field("castShadow", &MeshShape::_castShadow);
}

bool MeshShape::castsShadow() const {
    if (!_castShadow) return false;
    // An assigned mesh can cast whatever the shape field says.
    return mesh() || (_shape != PrimitiveType::Plane && _shape != PrimitiveType::Quad);
}

const Mesh& MeshShape::Geometry() const {
    // An assigned mesh wins over the primitive.
    if (Mesh* m = mesh()) return *m;
    if (_shape == PrimitiveType::Capsule) return PrimitiveMesh::Capsule(std::max(_size.x, _size.z), _size.y);
    return PrimitiveMesh::Get(_shape);
}

glm::mat4 MeshShape::LocalMatrix() const {
    // Size applies before offset, so the offset is not scaled: x = 1 with size 2 and offset 3
    // lands at 5.
    return glm::scale(glm::translate(glm::mat4(1.f), _offset), _size);
}

glm::mat4 MeshShape::WorldMatrix() const { return transform().localToWorldMatrix() * LocalMatrix(); }

void MeshShape::WorldBounds(glm::vec3& min, glm::vec3& max) const {
    const Mesh& g = Geometry();
    glm::vec3 lo = g.boundsMin(), hi = g.boundsMax();
    glm::mat4 m = WorldMatrix();
    // Rotation can make any corner the extreme one, so all eight are transformed.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        glm::vec3 w(m * glm::vec4(c, 1.f));
        min = i == 0 ? w : glm::min(min, w);
        max = i == 0 ? w : glm::max(max, w);
    }
}

}  // namespace engine

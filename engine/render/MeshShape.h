#pragma once
// The shape an object is drawn as: a primitive (box, sphere, capsule, cylinder, plane, quad)
// `size` big, or a mesh asset (drawn at its own size times `size`), with its centre `offset`
// from the object's pivot. Size and offset are in the object's local space, so the object's
// scale applies on top. The object's Renderer says in which material and tint; an object with a
// shape and no enabled Renderer is not drawn. Shapes that are not flat cast a blob shadow on
// the ground below them unless castShadow is off.
// In content: {"type": "engine.MeshShape", "fields": {"shape": "Capsule", "size": [0.6, 1.8, 0.6],
// "offset": [0, 0.9, 0]}} or {"type": "engine.MeshShape", "fields": {"mesh": {"asset": "meshes/bed"}}}.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class MeshShape : public Component {
    ENGINE_TYPE(MeshShape, Component, "engine.MeshShape")
public:
    static void Reflect(TypeBuilder<MeshShape>& t);

    PrimitiveType shape() const { return _shape; }
    void SetShape(PrimitiveType s) { _shape = s; }
    // When set, drawn instead of the primitive.
    Mesh* mesh() const { return _mesh.Get(); }
    void SetMesh(Mesh* m) { _mesh.Reset(m); }
    glm::vec3 size() const { return _size; }
    void SetSize(glm::vec3 s) { _size = s; }
    glm::vec3 offset() const { return _offset; }
    void SetOffset(glm::vec3 o) { _offset = o; }
    bool castShadow() const { return _castShadow; }
    void SetCastShadow(bool on) { _castShadow = on; }

    // Flat shapes (plane, quad) never cast a shadow.
    bool castsShadow() const;
    // The unit geometry to draw and the local matrix that places it (offset and size).
    const Mesh& Geometry() const;
    glm::mat4 LocalMatrix() const;
    // The object's local-to-world matrix times LocalMatrix.
    glm::mat4 WorldMatrix() const;
    // Corners of the shape's box in world space (min and max over its eight corners).
    void WorldBounds(glm::vec3& min, glm::vec3& max) const;

private:
    PrimitiveType _shape = PrimitiveType::Box;
    Ref<Mesh> _mesh;
    glm::vec3 _size{1.f};    // [Units: m, local] each axis; for a capsule x and z across, y from end to end
    glm::vec3 _offset{0.f};  // [Units: m, local]
    bool _castShadow = true;
};

}  // namespace engine

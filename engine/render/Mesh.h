#pragma once
// Triangles to draw: vertices (position, normal, texture coordinate) and indices, three a
// triangle. In content a mesh is a data asset naming a
// Wavefront OBJ file under the resources folder: {"type": "engine.Mesh", "fields": {"file":
// "meshes/bed.obj"}}. Read from OBJ: "v", "vt", "vn" and "f" lines (polygons are split into a
// fan; negative indices count back from the end); faces without normals get flat ones; every
// other line ("o", "g", "s", "usemtl", comments) is skipped. A file that is missing or malformed
// logs one error naming the mesh, the file and the line; the mesh is then empty.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Asset.h"

namespace engine {

class Mesh : public Asset {
    ENGINE_TYPE(Mesh, Asset, "engine.Mesh")
public:
    struct Vertex {
        glm::vec3 position{0.f};
        glm::vec3 normal{0.f, 1.f, 0.f};
        glm::vec2 uv{0.f};
    };

    static void Reflect(TypeBuilder<Mesh>& t) { t.Field("file", &Mesh::file); }

    std::string file;  // relative to the resources folder

    static std::unique_ptr<Mesh> Create(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    // Parses OBJ text; false with `error` naming the line when it is malformed (the mesh is then empty).
    bool ReadObj(std::string_view text, std::string& error);

    void OnLoaded() override;

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    int triangleCount() const { return static_cast<int>(_indices.size() / 3); }
    bool empty() const { return _indices.empty(); }
    // The box around every vertex (both zero for an empty mesh).
    glm::vec3 boundsMin() const { return _min; }
    glm::vec3 boundsMax() const { return _max; }

private:
    void ComputeBounds();

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    glm::vec3 _min{0.f}, _max{0.f};
};

}  // namespace engine

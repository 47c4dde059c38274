#pragma once
// The triangles a graphic draws, in its rect's space (x to the right, y up, the pivot at the
// origin), each vertex with a texture coordinate and a colour; mesh modifiers rewrite them
// before the window draws. Triangles index the vertex list, three indices each.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace engine::ui {

struct UiVertex {
    glm::vec2 position{0.f};
    glm::vec2 uv{0.f};
    Color color = Color::White();
};

class UiMesh {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    int triangleCount() const { return static_cast<int>(_indices.size() / 3); }
    void AddVert(const UiVertex& v) { _vertices.push_back(v); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { _indices.insert(_indices.end(), {a, b, c}); }
    // Four corners in order; triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const UiVertex (&corners)[4]);

    std::vector<UiVertex>& vertices() { return _vertices; }
    const std::vector<UiVertex>& vertices() const { return _vertices; }
    std::vector<std::uint32_t>& indices() { return _indices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }

private:
    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine::ui

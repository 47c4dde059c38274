/*
 * Appends a quad to the mesh's vertex and index lists.
 */
#include "engine/ui/UiMesh.h"

namespace engine::ui {

void UiMesh::AddQuad(const UiVertex (&corners)[4]) {
    // Read before the corners go in: with 8 vertices stored, the triangles become (8, 9, 10) and
    // (10, 11, 8).
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const UiVertex& v : corners) _vertices.push_back(v);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

}  // namespace engine::ui

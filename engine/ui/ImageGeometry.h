#pragma once
// The quads an image draws for its rect, with texture coordinates, computed headless so the
// window only copies them. Positions are in the rect's space (a RectTransform's rect(): x to
// the right, y up); UVs in the texture's, (0, 0) at the corner its sprite rects count from, so
// a sprite's rect divided by the texture's size (the whole 0..1 square without a texture).
// Each quad lists its corners lower left, upper left, upper right, lower right; a triangle
// repeats its last corner.
//
// Simple: one quad over the rect. Sliced (a sprite with a border): nine quads, the corners
// keeping their size (the border in pixels over the image's pixels per unit, shrunk evenly on
// an axis where the rect is smaller than both borders), the edges stretched along, the centre
// both ways; without a border it draws as Simple. Tiled: the sprite's size repeated from the
// lower-left corner, the last column and row cut (with their UVs); at most 10,000 tiles, the
// tiles growing beyond that. Filled: the share fillAmount (0..1) of the sprite, from the origin:
// - Horizontal: 0 Left, 1 Right; Vertical: 0 Bottom, 1 Top: a strip cut from that edge;
// - Radial90, about a corner: 0 BottomLeft, 1 TopLeft, 2 TopRight, 3 BottomRight;
// - Radial180, about an edge's middle: 0 Bottom, 1 Left, 2 Top, 3 Right;
// - Radial360, about the centre, starting towards: 0 Bottom, 1 Right, 2 Top, 3 Left;
//   radial fills sweep clockwise (or against it) from the start ray that keeps a clockwise
//   sweep inside their corner or half; angles are measured in the rect's unit square, so half
//   of a Radial360 is half the rect whatever its aspect. A fan of triangles from the centre.
// preserveAspect (Simple and Filled) shrinks the drawn area to the sprite's aspect, placed in
// the rect by its pivot. An empty rect or a fill of 0 draws nothing.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiEnums.h"

namespace engine::ui {

struct UiQuad {
    glm::vec2 position[4];
    glm::vec2 uv[4];
};

struct ImageGeometryInput {
    Rect rect;                      // where it draws
    glm::vec2 pivot{0.5f, 0.5f};    // of the rect, for preserveAspect
    bool hasSprite = false;
    Rect uv{0.f, 0.f, 1.f, 1.f};    // the sprite's rect in UV space
    glm::vec2 spriteSize{0.f};      // [Units: canvas units] its size over the pixels per unit
    glm::vec4 border{0.f};          // [Units: canvas units] left, bottom, right, top
    glm::vec4 uvBorder{0.f};        // the same border in UV space
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

// Appends the quads to the mesh with one colour.
void AddQuads(UiMesh& mesh, const std::vector<UiQuad>& quads, Color color);

class ImageGeometry {
public:
    static std::vector<UiQuad> Build(const ImageGeometryInput& in);

    ImageGeometry() = delete;
};

}  // namespace engine::ui

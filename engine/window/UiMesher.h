#pragma once
// Turns the canvas pass's draw lists (CanvasSystem::Batches, bottom to top) into triangles:
// Image (sprite or plain colour; simple, sliced, filled horizontally, vertically or radially;
// tiled draws as simple), RawImage (its uv window) and Text (glyphs from the atlas, lines split
// at line breaks, aligned in the rect). Each element keeps its canvas-group alpha and clip rect.
// A graphic with mesh modifiers, or one that draws only its mesh, is drawn from its mesh
// (vertex colours and all); a text's mesh gets the glyph atlas's UVs before the modifiers run.
// Works on the CPU only; the GL side draws the result.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Rect.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiMesh.h"
#include "engine/window/GlyphAtlas.h"

namespace engine {
class Texture2D;
}

namespace engine::ui {
class Text;
}

namespace engine::window {

struct UiVertex {
    glm::vec3 position;  // screen pixels (y up) on screen-space canvases, world units on world-space ones
    glm::vec2 uv;
    glm::vec4 color;
};

struct UiDrawCommand {
    const Texture2D* texture = nullptr;  // nullptr: the glyph atlas (which has a white texel for plain colour)
    bool worldSpace = false;
    bool clipped = false;
    Rect clip;
    std::uint32_t first = 0, count = 0;  // vertices
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<UiDrawCommand> commands;
    void Clear() {
        vertices.clear();
        commands.clear();
    }
};

class UiMesher {
public:
    explicit UiMesher(GlyphAtlas& atlas) : _atlas(atlas) {}
    void Build(const std::vector<ui::CanvasBatch>& batches, UiDrawList& out);

private:
    void Item(const ui::DrawItem& item, bool worldSpace, UiDrawList& out);
    bool MeshItem(const ui::DrawItem& item, bool worldSpace, UiDrawList& out);
    void TextMesh(const ui::Text& text, bool worldSpace, float unitsToPixels);
    UiDrawCommand& Command(UiDrawList& out, const Texture2D* texture, bool worldSpace, const ui::DrawItem& item);

    GlyphAtlas& _atlas;
    ui::UiMesh _mesh;  // kept between items so drawing meshes does not allocate each frame
};

}  // namespace engine::window

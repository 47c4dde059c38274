#pragma once
// The canvas pass: once per frame, at the input phase (before pointer events are routed), every
// enabled root canvas is laid out top-down (size fitters, then the element's own placement, then
// its layout group's placement of its children) and its drawable elements are listed in draw
// order with their world corners, tint (alpha times the canvas groups'), clip rect and whether
// pointer hits stop on them. The window draws these lists; the event system hits them.
// Inactive objects and disabled canvases are skipped with their subtrees.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;
class Graphic;

struct DrawItem {
    // Reads as none once the graphic is destroyed: the lists outlive the frame that built them,
    // and a hit test before the next pass must not reach a freed graphic.
    Ref<Graphic> graphic;
    glm::vec3 corners[4];  // world space: lower left, upper left, upper right, lower right
    Color color;           // the graphic's colour with the canvas groups' alpha applied
    float groupAlpha = 1.f;  // the canvas groups' alpha alone (for graphics drawn by their mesh)
    bool clipped = false;
    Rect clip;             // world space, when clipped
    bool raycast = false;  // a raycast target whose canvas groups block raycasts
};

struct CanvasBatch {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int sequence = 0;  // registration order, for equal sorting orders
    bool worldSpace = false;
    std::vector<DrawItem> items;  // back to front
};

struct RaycastResult {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
};

class CanvasSystem {
public:
    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);

    // Lays out every canvas and rebuilds the lists now.
    static void Update();
    // Bottom to top.
    static const std::vector<CanvasBatch>& Batches();
    // Every raycast target under a screen point, topmost first (screen-space canvases only).
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    static RaycastResult Raycast(glm::vec2 screenPoint);
    // Elements visited by the last pass.
    static int elementCount();

    // The UI parts of an element's object, cached on its RectTransform.
    static RectTransform::Slots& SlotsOf(const RectTransform& rt);
    // Makes the current world run the pass and pointer routing each frame.
    static void EnsureDriven();
};

}  // namespace engine::ui

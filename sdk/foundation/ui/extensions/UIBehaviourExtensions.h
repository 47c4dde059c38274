#pragma once
// Operations on UI elements: releasing a graphic's assets, sizing an image or raw image to its
// native size within a lower or upper bound (keeping its aspect), sizing from layout values,
// flipping a raw image's texture window, and filling a rect mask from an origin by a ratio
// (the mask's padding hides bands along its edges: left, bottom, right, top).
// A bound component of 0 or less means "no bound" on that axis. Scaled fills and paddings
// multiply left and right by scale.x, bottom and top by scale.y. The target elements must exist.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Rect.h"
#include "sdk/foundation/ui/extensions/UIExtensionTypes.h"

namespace engine::ui {
class Graphic;
class Image;
class RawImage;
class RectMask2D;
class Text;
}  // namespace engine::ui

namespace Halvern::Util {

class UIBehaviourExtensions {
public:
    static inline const engine::Rect UVNormal{0.f, 0.f, 1.f, 1.f};
    static inline const engine::Rect UVFlipX{1.f, 0.f, -1.f, 1.f};
    static inline const engine::Rect UVFlipY{0.f, 1.f, 1.f, -1.f};
    static inline const engine::Rect UVFlipXY{1.f, 1.f, -1.f, -1.f};

    using UVOperation = void (*)(engine::ui::RawImage&);
    using MaskOperation = glm::vec4 (*)(const engine::ui::RectMask2D&, float ratio);
    // By UVType.
    static const std::array<UVOperation, 4> UVJob;
    // By FillOrigin: the padding for a ratio.
    static const std::array<MaskOperation, 15> Mask2DJob;

    // Nothing for a missing element.
    static void ClearAsset(engine::ui::Text* text, bool fontOnly);
    static void ClearAsset(engine::ui::Image* image, bool spriteOnly);
    static void ClearAsset(engine::ui::RawImage* image, bool textureOnly);

    // The shown sprite's pixel rect over the image's pixels per unit; (0, 0) and false without one.
    static bool GetNativeSize(const engine::ui::Image& image, glm::vec2& size);
    // The texture's size times the window's, each rounded half to even; (0, 0) and false without one.
    static bool GetNativeSize(const engine::ui::RawImage& image, glm::vec2& size);
    static void SetNativeOrMinSize(engine::ui::Image& image, glm::vec2 size);
    static void SetNativeOrMinSize(engine::ui::RawImage& image, glm::vec2 size);
    static void SetNativeOrMaxSize(engine::ui::Image& image, glm::vec2 size);
    static void SetNativeOrMaxSize(engine::ui::RawImage& image, glm::vec2 size);
    // Anchor maximum onto the minimum and the size set; sDirty asks the graphic to rebuild.
    static void SetSize(engine::ui::Graphic& graphic, glm::vec2 size, bool sDirty);
    static void SetMinSize(engine::ui::Graphic& graphic, bool horizontal, bool vertical);
    static void SetPreferredSize(engine::ui::Graphic& graphic, bool horizontal, bool vertical);
    static void SetFlexibleSize(engine::ui::Graphic& graphic, bool horizontal, bool vertical);

    static void SetUV(engine::ui::RawImage& image, UVType type);
    static void SetFill(engine::ui::RectMask2D& mask, FillOrigin type, float ratio);
    static void SetFill(engine::ui::RectMask2D& mask, FillOrigin type, float ratio, glm::vec2 scale);
    // A visible window of ratio.x by ratio.y of the mask (each clamped to 0..1) placed at the pivot.
    static glm::vec4 GetPadding(const engine::ui::RectMask2D& mask, glm::vec2 pivot, glm::vec2 ratio);
    static void SetPadding(engine::ui::RectMask2D& mask, glm::vec2 pivot, glm::vec2 ratio);
    static void SetPadding(engine::ui::RectMask2D& mask, glm::vec2 pivot, glm::vec2 ratio, glm::vec2 scale);

    // Grows value (keeping its aspect) to cover min; negative bounds count as 0; a value with a
    // component of 0 or less becomes min.
    static void CalcMinSize(glm::vec2 min, glm::vec2& value);
    // Shrinks value (keeping its aspect) to fit max; a value with a component of 0 or less
    // becomes (0, 0).
    static void CalcMaxSize(glm::vec2 max, glm::vec2& value);

    UIBehaviourExtensions() = delete;
};

}  // namespace Halvern::Util

/*
 * Sizes, flips, fills and clears UI elements through stateless functions. Flips and fills are
 * table driven: the enum value is the index into UVJob or Mask2DJob, and a value outside the table
 * changes nothing. Fills and paddings first work out which share of the mask is hidden, then split
 * that share between opposite edges. The bounded sizing functions read the native size, let
 * CalcMinSize or CalcMaxSize adjust it, and hand the result to SetSize; an element without a
 * sprite or texture keeps its current size.
 */
#include "sdk/foundation/ui/extensions/UIBehaviourExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace Halvern::Util {
namespace {

using engine::ui::RawImage;
using engine::ui::RectMask2D;

// The share to hide: a ratio of 0.25 gives 0.75, while ratios below 0 or above 1 count as 0 (all
// hidden) and 1 (nothing hidden).
float Hidden(float ratio) { return 1.f - std::clamp(ratio, 0.f, 1.f); }
glm::vec2 MaskSize(const RectMask2D& m) { return m.rectTransform().size(); }

// Padding (left, bottom, right, top) from the hidden shares of each edge.
template <int L2, int B2, int R2, int T2>  // in halves: 0 none, 1 half, 2 whole
glm::vec4 Fill(const RectMask2D& mask, float ratio) {
    // The arguments count halves so that they can stay integers. With a 200 by 100 mask and a
    // ratio of 0.25, h is 0.75: R2 = 2 pads the right by 150 and leaves 50 visible, while L2 = R2
    // = 1 pads each side by 75 and leaves the same 50 in the middle.
    const glm::vec2 s = MaskSize(mask);
    const float h = Hidden(ratio);
    return {h * s.x * static_cast<float>(L2) * 0.5f, h * s.y * static_cast<float>(B2) * 0.5f,
            h * s.x * static_cast<float>(R2) * 0.5f, h * s.y * static_cast<float>(T2) * 0.5f};
}

glm::vec4 Scaled(glm::vec4 p, glm::vec2 scale) { return {p.x * scale.x, p.y * scale.y, p.z * scale.x, p.w * scale.y}; }

}  // namespace

// The order must follow UVType, because SetUV indexes by the enum value. A flip is a window that
// starts at 1 and has a negative extent, so the texture is read backwards along that axis.
const std::array<UIBehaviourExtensions::UVOperation, 4> UIBehaviourExtensions::UVJob = {
    [](RawImage& r) { r.SetUvRect(UVNormal); },
    [](RawImage& r) { r.SetUvRect(UVFlipX); },
    [](RawImage& r) { r.SetUvRect(UVFlipY); },
    [](RawImage& r) { r.SetUvRect(UVFlipXY); },
};

// The order must follow FillOrigin. An entry is named for the part that stays visible, so it pads
// the opposite side: Left pads the right edge. A centred axis pads both of its edges by half, and
// an axis with two zeros is not cut at all.
const std::array<UIBehaviourExtensions::MaskOperation, 15> UIBehaviourExtensions::Mask2DJob = {
    &Fill<0, 0, 2, 0>,  // Left
    &Fill<0, 2, 0, 0>,  // Top
    &Fill<2, 0, 0, 0>,  // Right
    &Fill<0, 0, 0, 2>,  // Bottom
    &Fill<1, 0, 1, 0>,  // Horizontal
    &Fill<0, 1, 0, 1>,  // Vertical
    &Fill<1, 1, 1, 1>,  // Center
    &Fill<0, 2, 2, 0>,  // LeftTop
    &Fill<0, 1, 2, 1>,  // LeftCenter
    &Fill<0, 0, 2, 2>,  // LeftBottom
    &Fill<1, 2, 1, 0>,  // CenterTop
    &Fill<1, 0, 1, 2>,  // CenterBottom
    &Fill<2, 2, 0, 0>,  // RightTop
    &Fill<2, 1, 0, 1>,  // RightCenter
    &Fill<2, 0, 0, 2>,  // RightBottom
};

// With fontOnly the material stays assigned; otherwise both references are dropped. The overloads
// below follow the same pattern for their own asset.
void UIBehaviourExtensions::ClearAsset(engine::ui::Text* text, bool fontOnly) {
    if (!text) return;
    text->SetFont(nullptr);
    if (!fontOnly) text->SetMaterial(nullptr);
}

void UIBehaviourExtensions::ClearAsset(engine::ui::Image* image, bool spriteOnly) {
    if (!image) return;
    image->SetSprite(nullptr);
    // The override is a separate reference and is the one GetNativeSize reads, so clearing only
    // the sprite would leave it in place.
    image->SetOverrideSprite(nullptr);
    if (!spriteOnly) image->SetMaterial(nullptr);
}

void UIBehaviourExtensions::ClearAsset(engine::ui::RawImage* image, bool textureOnly) {
    if (!image) return;
    image->SetTexture(nullptr);
    if (!textureOnly) image->SetMaterial(nullptr);
}

bool UIBehaviourExtensions::GetNativeSize(const engine::ui::Image& image, glm::vec2& size) {
    const engine::Sprite* sprite = image.overrideSprite();
    if (!sprite) {
        size = glm::vec2(0.f);
        return false;
    }
    // A sprite rect of 200 by 100 pixels at 2 pixels per unit gives (100, 50).
    size = sprite->rect().size() / image.pixelsPerUnit();
    return true;
}

bool UIBehaviourExtensions::GetNativeSize(const engine::ui::RawImage& image, glm::vec2& size) {
    const engine::Texture2D* tex = image.texture();
    if (!tex) {
        size = glm::vec2(0.f);
        return false;
    }
    // Only the part inside the window counts: a 256 pixel wide texture with a window width of 0.5
    // is 128 wide, and 5 pixels at 0.5 give 2.5, which rounds to 2.
    const engine::Rect uv = image.uvRect();
    // nearbyint rounds halves to even under the default rounding mode.
    size = {std::nearbyint(static_cast<float>(tex->width()) * uv.width), std::nearbyint(static_cast<float>(tex->height()) * uv.height)};
    return true;
}

void UIBehaviourExtensions::SetNativeOrMinSize(engine::ui::Image& image, glm::vec2 size) {
    glm::vec2 native;
    // Returning here keeps the zero size reported for a missing sprite from reaching CalcMinSize,
    // which would turn it into the bound itself.
    if (!GetNativeSize(image, native)) return;
    // The native size is passed as the value to adjust and is changed in place; the size argument
    // is only the bound.
    CalcMinSize(size, native);
    SetSize(image, native, true);
}

void UIBehaviourExtensions::SetNativeOrMinSize(engine::ui::RawImage& image, glm::vec2 size) {
    glm::vec2 native;
    if (!GetNativeSize(image, native)) return;
    CalcMinSize(size, native);
    SetSize(image, native, false);
}

void UIBehaviourExtensions::SetNativeOrMaxSize(engine::ui::Image& image, glm::vec2 size) {
    glm::vec2 native;
    if (!GetNativeSize(image, native)) return;
    CalcMaxSize(size, native);
    SetSize(image, native, true);
}

void UIBehaviourExtensions::SetNativeOrMaxSize(engine::ui::RawImage& image, glm::vec2 size) {
    glm::vec2 native;
    if (!GetNativeSize(image, native)) return;
    CalcMaxSize(size, native);
    SetSize(image, native, false);
}

void UIBehaviourExtensions::SetSize(engine::ui::Graphic& graphic, glm::vec2 size, bool sDirty) {
    engine::ui::RectTransform& rt = graphic.rectTransform();
    // The anchors have to coincide before the size delta is set, because a size delta is measured
    // relative to the anchor rectangle and equals the size only when that rectangle is a point.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(size);
    if (sDirty) graphic.SetVerticesDirty();
}

void UIBehaviourExtensions::SetMinSize(engine::ui::Graphic& graphic, bool horizontal, bool vertical) {
    engine::ui::RectTransform& rt = graphic.rectTransform();
    // Each axis is set on its own from the graphic's layout value, and an axis whose flag is false
    // keeps its size. Unlike SetSize, this leaves the anchors where they are.
    if (horizontal) rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, graphic.minWidth());
    if (vertical) rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, graphic.minHeight());
}

void UIBehaviourExtensions::SetPreferredSize(engine::ui::Graphic& graphic, bool horizontal, bool vertical) {
    engine::ui::RectTransform& rt = graphic.rectTransform();
    if (horizontal) rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, graphic.preferredWidth());
    if (vertical) rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, graphic.preferredHeight());
}

void UIBehaviourExtensions::SetFlexibleSize(engine::ui::Graphic& graphic, bool horizontal, bool vertical) {
    engine::ui::RectTransform& rt = graphic.rectTransform();
    if (horizontal) rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, graphic.flexibleWidth());
    if (vertical) rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, graphic.flexibleHeight());
}

void UIBehaviourExtensions::SetUV(engine::ui::RawImage& image, UVType type) {
    const auto i = static_cast<std::size_t>(type);
    // A negative enum value becomes a very large index in the unsigned cast, so this one
    // comparison rejects both ends of the range.
    if (i < UVJob.size()) UVJob[i](image);
}

void UIBehaviourExtensions::SetFill(engine::ui::RectMask2D& mask, FillOrigin type, float ratio) {
    const auto i = static_cast<std::size_t>(type);
    if (i < Mask2DJob.size()) mask.SetPadding(Mask2DJob[i](mask, ratio));
}

void UIBehaviourExtensions::SetFill(engine::ui::RectMask2D& mask, FillOrigin type, float ratio, glm::vec2 scale) {
    const auto i = static_cast<std::size_t>(type);
    // Scaling comes after the fill, so it changes the finished padding and not the ratio.
    if (i < Mask2DJob.size()) mask.SetPadding(Scaled(Mask2DJob[i](mask, ratio), scale));
}

glm::vec4 UIBehaviourExtensions::GetPadding(const engine::ui::RectMask2D& mask, glm::vec2 pivot, glm::vec2 ratio) {
    const glm::vec2 s = MaskSize(mask);
    const float px = std::clamp(pivot.x, 0.f, 1.f), py = std::clamp(pivot.y, 0.f, 1.f);
    const float hx = Hidden(ratio.x), hy = Hidden(ratio.y);
    // The pivot splits the hidden share between opposite edges: 0 puts it all on the right or top,
    // 1 on the left or bottom. For a 200 by 100 mask, pivot (0, 0.5) and ratio (0.25, 0.5), the
    // padding is left 0, bottom 25, right 150, top 25.
    return {px * hx * s.x, py * hy * s.y, (1.f - px) * hx * s.x, (1.f - py) * hy * s.y};
}

void UIBehaviourExtensions::SetPadding(engine::ui::RectMask2D& mask, glm::vec2 pivot, glm::vec2 ratio) {
    mask.SetPadding(GetPadding(mask, pivot, ratio));
}

void UIBehaviourExtensions::SetPadding(engine::ui::RectMask2D& mask, glm::vec2 pivot, glm::vec2 ratio, glm::vec2 scale) {
    mask.SetPadding(Scaled(GetPadding(mask, pivot, ratio), scale));
}

void UIBehaviourExtensions::CalcMinSize(glm::vec2 min, glm::vec2& value) {
    min = glm::max(min, glm::vec2(0.f));
    // This also guards the divisions below, which need both components above 0.
    if (value.x <= 0.f || value.y <= 0.f) {
        value = min;
        return;
    }
    const bool bx = min.x > 0.f, by = min.y > 0.f;
    if (by && !bx) {
        if (value.y < min.y) value *= min.y / value.y;
    } else if (bx && !by) {
        if (value.x < min.x) value *= min.x / value.x;
    } else if (bx && by) {
        if (value.x >= min.x && value.y >= min.y) return;
        // Covering needs the larger of the two scale factors. When the value is wider in aspect
        // than the bound, height is the short side: (50, 25) against (100, 100) is scaled by 4 to
        // (200, 100). A taller value such as (50, 200) is scaled by its width to (100, 400).
        const float va = value.x / value.y, ma = min.x / min.y;
        // With equal aspects the bound is assigned directly, which avoids a rounding error from
        // scaling.
        if (va == ma) value = min;
        else if (va >= ma) value *= min.y / value.y;
        else value *= min.x / value.x;
    }
}

void UIBehaviourExtensions::CalcMaxSize(glm::vec2 max, glm::vec2& value) {
    if (value.x <= 0.f || value.y <= 0.f) {
        value = glm::vec2(0.f);
        return;
    }
    const bool bx = max.x > 0.f, by = max.y > 0.f;
    if (by && !bx) {
        if (value.y > max.y) value *= max.y / value.y;
    } else if (bx && !by) {
        if (value.x > max.x) value *= max.x / value.x;
    } else if (bx && by) {
        if (value.x <= max.x && value.y <= max.y) return;
        // Fitting needs the smaller factor, so the choice is the reverse of CalcMinSize: (200, 50)
        // against (100, 100) is wider than the bound and is scaled by its width to (100, 25).
        const float va = value.x / value.y, ma = max.x / max.y;
        if (va == ma) value = max;
        else if (ma <= va) value *= max.x / value.x;
        else value *= max.y / value.y;
    }
}

}  // namespace Halvern::Util

#pragma once
// Turning an object about the vertical axis towards a point, and anchor and pivot presets of UI
// rectangles. Anchor presets set anchors only: position and size stay as they were.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Halvern {

enum class AnchorType {
    LeftTop = 0, LeftMiddle = 1, LeftBottom = 2, CenterTop = 3, CenterMiddle = 4, CenterBottom = 5,
    RightTop = 6, RightMiddle = 7, RightBottom = 8, LeftStretch = 9, CenterStretch = 10, RightStretch = 11,
    TopStretch = 12, MiddleStretch = 13, BottomStretch = 14, FullStretch = 15
};
enum class PivotType {
    LeftTop = 0, LeftMiddle = 1, LeftBottom = 2, CenterTop = 3, CenterMiddle = 4, CenterBottom = 5,
    RightTop = 6, RightMiddle = 7, RightBottom = 8
};

class TransformExtensions {
public:
    static constexpr glm::vec2 ZeroHalf{0.f, 0.5f};
    static constexpr glm::vec2 HalfOne{0.5f, 1.f};
    static constexpr glm::vec2 Half{0.5f, 0.5f};
    static constexpr glm::vec2 HalfZero{0.5f, 0.f};
    static constexpr glm::vec2 OneHalf{1.f, 0.5f};

    using Job = void (*)(engine::ui::RectTransform&);
    static const std::array<Job, 16> AnchorJob;  // by AnchorType
    static const std::array<Job, 9> PivotJob;    // by PivotType

    // Degrees from tf towards the target about +y: 0 along +z, 90 along +x, in (-180, 180].
    static float LookAngle_OnlyYAxis(const engine::Transform& tf, const glm::vec3& target);
    static float LookAngle_OnlyYAxis(const engine::Transform& tf, const engine::Transform& target);
    // A pure yaw towards the target (no pitch, no roll).
    static void LookAt_OnlyYAxis(engine::Transform& tf, const glm::vec3& target);
    static void LookAt_OnlyYAxis(engine::Transform& tf, const engine::Transform& target);

    // Fills its parent exactly.
    static void SetFullStretch(engine::ui::RectTransform& rt);
    static void SetAnchor(engine::ui::RectTransform& rt, AnchorType type);
    // Anchor min (x, y), anchor max (x + width, y + height).
    static void SetAnchor(engine::ui::RectTransform& rt, const engine::Rect& rect);
    static void SetPivot(engine::ui::RectTransform& rt, PivotType type);

    TransformExtensions() = delete;
};

}  // namespace Halvern

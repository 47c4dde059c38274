/*
 * Turns transforms about the vertical axis towards a target and sets the anchors and pivot of UI
 * rectangles. The angle functions feed the LookAt ones, and the presets are tables of function
 * pointers indexed by the enum's numeric value.
 */
#include "sdk/foundation/extensions/TransformExtensions.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace Halvern {

namespace {
// Anchors<0, 1, 2, 1> gives a minimum of (0, 0.5) and a maximum of (1, 0.5).
template <int MinX2, int MinY2, int MaxX2, int MaxY2>  // halves, so the presets stay constants
void Anchors(engine::ui::RectTransform& rt) {
    rt.SetAnchors({MinX2 / 2.f, MinY2 / 2.f}, {MaxX2 / 2.f, MaxY2 / 2.f});
}
template <int X2, int Y2>
void Pivot(engine::ui::RectTransform& rt) {
    rt.SetPivot({X2 / 2.f, Y2 / 2.f});
}
}  // namespace

// SetAnchor uses the AnchorType value as the index, so the order here must match that enum.
const std::array<TransformExtensions::Job, 16> TransformExtensions::AnchorJob = {
    &Anchors<0, 2, 0, 2>, &Anchors<0, 1, 0, 1>, &Anchors<0, 0, 0, 0>,  // left: top, middle, bottom
    &Anchors<1, 2, 1, 2>, &Anchors<1, 1, 1, 1>, &Anchors<1, 0, 1, 0>,  // centre
    &Anchors<2, 2, 2, 2>, &Anchors<2, 1, 2, 1>, &Anchors<2, 0, 2, 0>,  // right
    &Anchors<0, 0, 0, 2>, &Anchors<1, 0, 1, 2>, &Anchors<2, 0, 2, 2>,  // vertical stretches
    &Anchors<0, 2, 2, 2>, &Anchors<0, 1, 2, 1>, &Anchors<0, 0, 2, 0>,  // horizontal stretches
    &Anchors<0, 0, 2, 2>,
};

const std::array<TransformExtensions::Job, 9> TransformExtensions::PivotJob = {
    &Pivot<0, 2>, &Pivot<0, 1>, &Pivot<0, 0>, &Pivot<1, 2>, &Pivot<1, 1>,
    &Pivot<1, 0>, &Pivot<2, 2>, &Pivot<2, 1>, &Pivot<2, 0>,
};

float TransformExtensions::LookAngle_OnlyYAxis(const engine::Transform& tf, const glm::vec3& target) {
    const glm::vec3 from = tf.position();
    // With x first and z second, the angle is 0 degrees along +z and 90 along +x. The height
    // difference is ignored.
    return std::atan2(target.x - from.x, target.z - from.z) * 57.29578f;
}
float TransformExtensions::LookAngle_OnlyYAxis(const engine::Transform& tf, const engine::Transform& target) {
    return LookAngle_OnlyYAxis(tf, target.position());
}

void TransformExtensions::LookAt_OnlyYAxis(engine::Transform& tf, const glm::vec3& target) {
    // Replaces the whole rotation, so any earlier tilt is lost.
    tf.SetRotation(glm::angleAxis(glm::radians(LookAngle_OnlyYAxis(tf, target)), glm::vec3(0.f, 1.f, 0.f)));
}
void TransformExtensions::LookAt_OnlyYAxis(engine::Transform& tf, const engine::Transform& target) {
    LookAt_OnlyYAxis(tf, target.position());
}

void TransformExtensions::SetFullStretch(engine::ui::RectTransform& rt) {
    rt.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // Earlier size and position offsets are cleared here, while SetAnchor changes the anchors
    // alone.
    rt.SetSizeDelta({0.f, 0.f});
    rt.SetAnchoredPosition({0.f, 0.f});
}

void TransformExtensions::SetAnchor(engine::ui::RectTransform& rt, AnchorType type) {
    const auto i = static_cast<std::size_t>(type);
    // Values outside the table are ignored; a negative one becomes a huge index and fails the test
    // too.
    if (i < AnchorJob.size()) AnchorJob[i](rt);
}

void TransformExtensions::SetAnchor(engine::ui::RectTransform& rt, const engine::Rect& rect) {
    // The rectangle is a corner plus a size: x 0.25 and width 0.5 anchor from 0.25 to 0.75.
    rt.SetAnchors({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height});
}

void TransformExtensions::SetPivot(engine::ui::RectTransform& rt, PivotType type) {
    const auto i = static_cast<std::size_t>(type);
    if (i < PivotJob.size()) PivotJob[i](rt);
}

}  // namespace Halvern

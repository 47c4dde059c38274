/*
 * Works out the scale factor that the canvas pass applies to a root screen-space canvas, from a
 * fixed factor or from the screen's ratios to a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::_uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::_scaleFactor)
        .Field("referenceResolution", &CanvasScaler::_referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::_screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (_uiScaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor > 0.f ? _scaleFactor : 1.f;
    if (_referenceResolution.x <= 0.f || _referenceResolution.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    float rx = screen.x / _referenceResolution.x, ry = screen.y / _referenceResolution.y;
    switch (_screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(rx, ry);
        case ScreenMatchMode::Shrink: return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float m = std::clamp(_matchWidthOrHeight, 0.f, 1.f);
    // Blending the logarithms gives a weighted geometric mean: ratios of 2 and 0.5 at match 0.5
    // have logs 1 and -1, which cancel out, so the scale is 1.
    return std::pow(2.f, std::log2(rx) * (1.f - m) + std::log2(ry) * m);
}

}  // namespace engine::ui

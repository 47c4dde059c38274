#pragma once
// Sets the scale factor of the root canvas on its object. Constant pixel size: a fixed factor.
// Scale with screen size: the screen compared with a reference resolution, by width, by height or
// a blend of the two in log space (match 0 = width, 1 = height), or the smaller (Expand) or
// larger (Shrink) of the two ratios.
#include <glm/glm.hpp>

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEnums.h"

namespace engine::ui {

class CanvasScaler : public UiBehaviour {
    ENGINE_TYPE(CanvasScaler, UiBehaviour, "engine.ui.CanvasScaler")
public:
    static void Reflect(TypeBuilder<CanvasScaler>& t);

    float ScaleFor(glm::vec2 screenSize) const;

    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode m) { _uiScaleMode = m; }
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float f) { _scaleFactor = f > 0.f ? f : 1.f; }
    glm::vec2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 r) { _referenceResolution = r; }
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { _screenMatchMode = m; }
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float m) { _matchWidthOrHeight = m; }

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.f;                         // [Limit: > 0]
    glm::vec2 _referenceResolution{800.f, 600.f};     // [Units: px]
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.f;                  // [Limit: 0..1] 0 width, 1 height
};

}  // namespace engine::ui

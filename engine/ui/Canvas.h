#pragma once
// A canvas: the root of a tree of UI elements that is laid out, drawn and hit as one. A root
// canvas in a screen space mode covers the screen: its rect is the screen size divided by its
// scale factor (from a CanvasScaler on the same object when there is one), and its world space is
// screen pixels. Camera mode lays out like the overlay headless (there is no camera to project
// through). A world-space canvas keeps its own rect and transform and takes no pointer hits
// headless. Sorting order decides which root canvas is on top (higher wins; equal orders: the
// later canvas). A nested canvas with overrideSorting sorts on its own order. A disabled canvas
// hides its whole tree and takes no hits.
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEnums.h"

namespace engine::ui {

class Canvas : public UiBehaviour {
    ENGINE_TYPE(Canvas, UiBehaviour, "engine.ui.Canvas")
public:
    static void Reflect(TypeBuilder<Canvas>& t);

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode m) { _renderMode = m; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool on) { _overrideSorting = on; }
    // The scale applied on a root screen-space canvas (set by its scaler when it has one).
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float s) { _scaleFactor = s > 0.f ? s : 1.f; }
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { _referencePixelsPerUnit = v > 0.f ? v : 100.f; }

    bool isRootCanvas() const;
    // The outermost enabled canvas above (or this one).
    Canvas* rootCanvas() const;

    // Lays out every canvas now (the frame does it at its input phase).
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.f;              // [Limit: > 0]
    float _referencePixelsPerUnit = 100.f;  // [Limit: > 0]
};

}  // namespace engine::ui

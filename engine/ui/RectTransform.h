#pragma once
// The transform of a UI element: a rectangle placed in its parent's rectangle by anchors (shares
// of the parent's size), a pivot (share of its own size), an anchored position (from the anchor
// reference point to the pivot) and a size delta (its size minus the anchors' span).
//
// The plain transform's local position follows these values: every setter writes it at once,
// and the canvas pass keeps it right when a parent's size changes. Moving the element through
// the plain transform (SetLocalPosition, SetPosition) is taken over as a new anchored position.
// The parent rectangle is the parent RectTransform's rect; without one (a root canvas, or an
// element whose parent is a plain transform) it is empty, so size = sizeDelta and the local
// position is the anchored position.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Rect.h"
#include "engine/ui/UiEnums.h"

namespace engine::ui {

class Graphic;
class Canvas;
class CanvasGroup;
class RectMask2D;
class LayoutGroup;
class LayoutElement;
class ContentSizeFitter;

class RectTransform : public Transform {
    ENGINE_TYPE(RectTransform, Transform, "engine.ui.RectTransform")
public:
    static void Reflect(TypeBuilder<RectTransform>& t);

    glm::vec2 anchorMin() const { return _anchorMin; }
    glm::vec2 anchorMax() const { return _anchorMax; }
    glm::vec2 anchoredPosition() const;
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    glm::vec2 pivot() const { return _pivot; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetPivot(glm::vec2 v);
    // offsetMin: lower-left corner relative to the lower-left anchor; offsetMax: upper right.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // Sets the size on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent and places `inset` from it with `size`.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners in world space: lower left, upper left, upper right, lower right. For overlay
    // canvases world space is screen pixels.
    void GetWorldCorners(glm::vec3 out[4]) const;
    void GetLocalCorners(glm::vec3 out[4]) const;

    // The parent's rectangle in the parent's local space (empty without a RectTransform parent).
    Rect ParentRect() const;
    // Puts the local position where the rect values say, taking over an outside move first.
    void Sync() { SyncIn(ParentRect()); }
    void SyncIn(const Rect& parentRect);
    Rect RectIn(const Rect& parentRect) const;

    // Engine internal: the UI components of this object, found by the canvas pass (rescanned when they change).
    struct Slots {
        std::size_t componentCount = static_cast<std::size_t>(-1);
        Ref<Graphic> graphic;
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<RectMask2D> mask;
        Ref<LayoutGroup> layoutGroup;
        Ref<LayoutElement> layoutElement;
        Ref<ContentSizeFitter> fitter;
    };

private:
    friend class CanvasSystem;
    glm::vec2 AnchorReference(const Rect& parentRect) const;

    glm::vec2 _anchorMin{0.5f, 0.5f};  // [Limit: 0..1]
    glm::vec2 _anchorMax{0.5f, 0.5f};  // [Limit: 0..1]
    glm::vec2 _anchoredPosition{0.f};
    glm::vec2 _sizeDelta{100.f, 100.f};
    glm::vec2 _pivot{0.5f, 0.5f};      // [Limit: 0..1]
    glm::vec2 _written{0.f};
    bool _synced = false;

    mutable Slots _slots;
};

}  // namespace engine::ui

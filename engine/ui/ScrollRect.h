#pragma once
// A scroll view: dragging moves its content inside its viewport (its own rect when no viewport is
// set), horizontally and/or vertically. Past the edges the content is held (Clamped), pulled back
// with a spring taking `elasticity` seconds (Elastic; a drag past the edge meets growing
// resistance), or left (Unrestricted). After a release the content keeps its velocity, decaying
// by decelerationRate per second, when inertia is on. Normalized position is 0 at the left or
// bottom end of the content and 1 at the right or top end. Inertia and springs run in LateUpdate
// on unscaled time. onValueChanged runs with the normalized position whenever the content moved.
// A drag that starts on it ends where the pointer is released, inside the view or not.
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/core/Rect.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEnums.h"

namespace engine::ui {

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_TYPE(ScrollRect, UiBehaviour, "engine.ui.ScrollRect")
public:
    static void Reflect(TypeBuilder<ScrollRect>& t);

    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* c) { _content.Reset(c); }
    RectTransform* viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* v) { _viewport.Reset(v); }
    RectTransform& viewRect() const;
    glm::vec2 velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 v) { _velocity = v; }
    bool dragging() const { return _dragging; }
    void StopMovement() { _velocity = glm::vec2(0.f); }

    glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

    Event<glm::vec2> onValueChanged;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // [Units: s] time of the spring back
    bool inertia = true;
    float decelerationRate = 0.135f; // [Limit: 0..1] share of the velocity left after one second
    float scrollSensitivity = 1.f;

protected:
    // The content's bounds and the view's, in the view's local space.
    void Bounds(Rect& view, Rect& content) const;
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 p);
    void SetNormalized(int axis, float value);
    bool LocalPointInView(glm::vec2 screen, glm::vec2& out) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    glm::vec2 _velocity{0.f};
    bool _dragging = false;
    glm::vec2 _pointerStart{0.f};
    glm::vec2 _contentStart{0.f};
    glm::vec2 _prevPosition{0.f};
    bool _hasPrev = false;
};

}  // namespace engine::ui

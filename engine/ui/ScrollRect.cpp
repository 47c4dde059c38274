/*
 * Moves the content through its anchored position in answer to drags, wheel input, leftover
 * velocity and requested normalized positions. Bounds measures view and content in the view's
 * space, CalculateOffset turns them into the shift that closes a gap at an edge, and
 * SetContentAnchoredPosition applies the result and raises the event. OnBeginDrag stores the
 * pointer and content positions that OnDrag measures from. During a drag LateUpdate only samples
 * the velocity; after the release it uses that velocity to move the content.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {

// Turns an overshoot of any length into a shift of the same sign that approaches viewSize but does
// not pass it. With a view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.f)) * viewSize *
           (overStretching < 0.f ? -1.f : 1.f);
}

// The critically damped spring of the elastic pull-back (one axis).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame still gives a
    // usable decay factor.
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step reached or passed the target: stop on it, which also makes the velocity 0, so the
    // spring does not swing to the other side.
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::_content)
        .Field("viewport", &ScrollRect::_viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

RectTransform& ScrollRect::viewRect() const { return _viewport ? *_viewport : rectTransform(); }

// Boxes the content's four corners in the view's space, so a rotated or scaled content counts by
// its axis-aligned extent. Without content both rects are the same.
void ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
    RectTransform& vr = viewRect();
    view = vr.rect();
    RectTransform* c = _content.Get();
    if (!c) {
        contentBounds = view;
        return;
    }
    glm::vec3 corners[4];
    c->GetWorldCorners(corners);
    glm::mat4 toView = vr.worldToLocalMatrix();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& w : corners) {
        glm::vec2 p(toView * glm::vec4(w, 1.f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    contentBounds = Rect::MinMax(lo, hi);
    // Content smaller than the view counts as view-sized, placed by the content's pivot.
    glm::vec2 excess = view.size() - contentBounds.size();
    glm::vec2 pivot = c->pivot();
    for (int i = 0; i < 2; ++i) {
        if (excess[i] > 0.f) {
            // The box grows away from the pivot. With a view 100 wide and content at 0..60, pivot
            // 0 gives centre 30 + 20 = 50, so 0..100 with the left edge kept; pivot 1 gives
            // -40..60 with the right edge kept.
            float center = contentBounds.center()[i] - excess[i] * (pivot[i] - 0.5f);
            float half = view.size()[i] * 0.5f;
            if (i == 0) {
                contentBounds.x = center - half;
                contentBounds.width = view.width;
            } else {
                contentBounds.y = center - half;
                contentBounds.height = view.height;
            }
        }
    }
}

// The shift that brings the content, once moved by delta, back to the edge it left; 0 on an axis
// that is off or still covers the view. View 0..100, content 0..300 and delta 20 give -20. Bounds
// makes the content at least view-sized, so the two sides of an axis do not both show a gap.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.f);
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, content;
    Bounds(view, content);
    glm::vec2 min = content.min() + delta, max = content.max() + delta;
    if (horizontal) {
        if (min.x > view.xMin()) offset.x = view.xMin() - min.x;
        else if (max.x < view.xMax()) offset.x = view.xMax() - max.x;
    }
    if (vertical) {
        if (max.y < view.yMax()) offset.y = view.yMax() - max.y;
        else if (min.y > view.yMin()) offset.y = view.yMin() - min.y;
    }
    return offset;
}

// An axis that is switched off keeps its current value, so a request that changes only that axis
// moves nothing and raises no event.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 p) {
    RectTransform* c = _content.Get();
    if (!c) return;
    glm::vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) {
        c->SetAnchoredPosition(p);
        onValueChanged.Invoke(normalizedPosition());
    }
}

bool ScrollRect::LocalPointInView(glm::vec2 screen, glm::vec2& out) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), screen, out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) _velocity = glm::vec2(0.f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActive() || !_content) return;
    // _dragging is set only after the start point was converted, so OnDrag does nothing without a
    // valid _pointerStart.
    if (!LocalPointInView(e.position, _pointerStart)) return;
    _contentStart = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || e.button != PointerButton::Left || !IsActive() || !_content) return;
    glm::vec2 local;
    if (!LocalPointInView(e.position, local)) return;
    // Measured from the start of the drag, not from the last event, so edge corrections do not add
    // up and the content stays tied to the point where it was grabbed.
    glm::vec2 position = _contentStart + (local - _pointerStart);
    glm::vec2 offset = CalculateOffset(position - _content->anchoredPosition());
    position += offset;
    // The offset has put the content back on the edge; Elastic returns part of the overshoot. With
    // a view of 100 and a pull of 100 past the left edge, the content rests about 35.5 past it.
    if (movementType == MovementType::Elastic) {
        Rect view, content;
        Bounds(view, content);
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !_content) return;
    glm::vec2 delta = e.scrollDelta;
    // A positive wheel y lowers the content, which brings its upper part into view.
    delta.y *= -1.f;
    // With a single axis on, the larger delta drives it, so a plain vertical wheel also scrolls a
    // horizontal view.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    glm::vec2 position = _content->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - _content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = _content.Get();
    if (!c) return;
    float dt = static_cast<float>(object().world().time().unscaledDeltaTime);
    // A zero step would divide by 0 in SmoothDamp and in the velocity sample below.
    if (dt <= 0.f) return;
    glm::vec2 offset = CalculateOffset(glm::vec2(0.f));
    if (!_dragging && (offset != glm::vec2(0.f) || _velocity != glm::vec2(0.f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.f) {
                float speed = _velocity[axis];
                // Position plus offset is where the content's edge meets the view's; the spring
                // starts with the speed left over from the movement before.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::fabs(speed) < 1.f) speed = 0.f;
                _velocity[axis] = speed;
            } else if (inertia) {
                // The power of dt makes the decay independent of the frame rate: at 0.135, two
                // steps of 0.5 s each leave about 0.367, together 0.135. Below 1 unit per second
                // the content stops instead of creeping on.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(_velocity[axis]) < 1.f) _velocity[axis] = 0.f;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && _hasPrev) {
        glm::vec2 newVelocity = (c->anchoredPosition() - _prevPosition) / dt;
        // Smooths the release speed over several frames: at dt 0.02 the new sample weighs 0.2. The
        // cap keeps a frame longer than 0.1 s from extrapolating.
        _velocity = glm::mix(_velocity, newVelocity, std::min(1.f, dt * 10.f));
    }
    // Recorded outside drags as well, so the first frame of a drag has a recent position to
    // measure from.
    _prevPosition = c->anchoredPosition();
    _hasPrev = true;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = glm::vec2(0.f);
}

float ScrollRect::horizontalNormalizedPosition() const {
    Rect view, content;
    Bounds(view, content);
    // Bounds widens smaller content to the view, so nothing is hidden here and the division below
    // would be by 0; the answer is one end or the other.
    if (content.width <= view.width) return view.xMin() > content.xMin() ? 1.f : 0.f;
    return (view.xMin() - content.xMin()) / (content.width - view.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect view, content;
    Bounds(view, content);
    if (content.height <= view.height) return view.yMin() > content.yMin() ? 1.f : 0.f;
    return (view.yMin() - content.yMin()) / (content.height - view.height);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

// Inverts the normalized position: the content's min edge must lie value times the hidden length
// before the view's. View 0..100, content 300 long and value 0.5 give a desiredMin of -100. The
// value is not clamped, so one outside 0..1 places the content past its ends.
void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = _content.Get();
    if (!c) return;
    Rect view, content;
    Bounds(view, content);
    float hidden = content.size()[axis] - view.size()[axis];
    float desiredMin = view.min()[axis] - value * hidden;
    float shift = desiredMin - content.min()[axis];
    if (std::fabs(shift) <= 0.01f) return;
    // The content's local space is scaled like the view's for the usual direct child.
    glm::vec2 p = c->anchoredPosition();
    p[axis] += shift;
    // SetContentAnchoredPosition ignores an axis that is off, so both are on for the call; a
    // position set from code thus works on a locked axis too.
    bool h = horizontal, v = vertical;
    horizontal = vertical = true;
    SetContentAnchoredPosition(p);
    horizontal = h;
    vertical = v;
    // Otherwise LateUpdate would carry the content on from the place just set.
    _velocity[axis] = 0.f;
}

}  // namespace engine::ui

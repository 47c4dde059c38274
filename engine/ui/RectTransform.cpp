/*
 * Works out an element's rectangle from anchors, size delta and pivot, and keeps the plain
 * transform's local position in step with it. Setters sync twice: the first sync takes over a move
 * made through the plain transform, the second writes the position the new values give. Sizes are
 * not cached, so rect() climbs through the parent RectTransforms on every call; several setters
 * therefore fetch the parent's rect once for both syncs.
 */
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("sizeDelta", &RectTransform::_sizeDelta)
        .Field("pivot", &RectTransform::_pivot);
}

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Rect RectTransform::RectIn(const Rect& pr) const {
    // In a parent 200 wide, anchors at 0.25 and 0.75 with a delta of 10 give 110.
    glm::vec2 size = pr.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

glm::vec2 RectTransform::AnchorReference(const Rect& pr) const {
    glm::vec2 lo = pr.min() + pr.size() * _anchorMin;
    glm::vec2 hi = pr.min() + pr.size() * _anchorMax;
    return lo + (hi - lo) * _pivot;
}

void RectTransform::SyncIn(const Rect& pr) {
    glm::vec3 lp = localPosition();
    glm::vec2 ref = AnchorReference(pr);
    // A position other than the one last written here was set from outside, so it is adopted
    // instead of overwritten. Before the first sync there is nothing to compare with, and the rect
    // values win.
    if (_synced && (lp.x != _written.x || lp.y != _written.y)) {
        _anchoredPosition = glm::vec2(lp.x, lp.y) - ref;
    } else {
        glm::vec2 want = ref + _anchoredPosition;
        if (want.x != lp.x || want.y != lp.y) SetLocalPosition(glm::vec3(want, lp.z));
    }
    glm::vec3 now = localPosition();
    // Read back from the transform, because the next call compares for exact equality.
    _written = {now.x, now.y};
    _synced = true;
}

glm::vec2 RectTransform::anchoredPosition() const {
    glm::vec3 lp = localPosition();
    // Same test as in SyncIn but without writing, so an outside move is already visible before the
    // next sync.
    if (_synced && (lp.x != _written.x || lp.y != _written.y))
        return glm::vec2(lp.x, lp.y) - AnchorReference(ParentRect());
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    Sync();
    _anchorMin = v;
    Sync();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    Sync();
    _anchorMax = v;
    Sync();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Sync();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    Rect pr = ParentRect();
    SyncIn(pr);
    _anchoredPosition = v;
    SyncIn(pr);
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    Sync();
    _sizeDelta = v;
    Sync();
}
void RectTransform::SetPivot(glm::vec2 v) {
    Sync();
    _pivot = v;
    Sync();
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + _sizeDelta * (glm::vec2(1.f) - _pivot); }
void RectTransform::SetOffsetMin(glm::vec2 v) {
    glm::vec2 offset = v - offsetMin();
    Sync();
    _sizeDelta -= offset;
    // Keeps the upper right corner in place: with pivot 0.5, raising offsetMin by 10 shrinks the
    // size by 10 and moves the pivot by 5.
    _anchoredPosition += offset * (glm::vec2(1.f) - _pivot);
    Sync();
}
void RectTransform::SetOffsetMax(glm::vec2 v) {
    glm::vec2 offset = v - offsetMax();
    Sync();
    _sizeDelta += offset;
    _anchoredPosition += offset * _pivot;
    Sync();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRect();
    SyncIn(pr);
    int i = static_cast<int>(axis);
    // For a size of 150 in a parent 200 wide with anchors 0 and 1, the delta becomes -50.
    _sizeDelta[i] = size - pr.size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SyncIn(pr);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Rect pr = ParentRect();
    SyncIn(pr);
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.f : 0.f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // The position is that of the pivot, not the edge. Inset 10, size 40 and pivot 0.5 give 30
    // from the left edge, or -30 from the top, as y points up.
    _anchoredPosition[axis] = end ? -inset - size * (1.f - _pivot[axis]) : inset + size * _pivot[axis];
    SyncIn(pr);
}

void RectTransform::GetLocalCorners(glm::vec3 out[4]) const {
    Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0.f};
    out[1] = {r.xMin(), r.yMax(), 0.f};
    out[2] = {r.xMax(), r.yMax(), 0.f};
    out[3] = {r.xMax(), r.yMin(), 0.f};
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) const {
    GetLocalCorners(out);
    glm::mat4 m = localToWorldMatrix();
    // The w of 1 makes the matrix's translation apply to the corners.
    for (int i = 0; i < 4; ++i) out[i] = glm::vec3(m * glm::vec4(out[i], 1.f));
}

}  // namespace engine::ui

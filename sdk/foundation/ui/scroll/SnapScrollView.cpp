/*
 * Brings a horizontal scroll to rest on items by comparing its position with a list of normalised
 * stops. Init must run before ResetItemNormals, which uses its measurements. Scroll changes reach
 * SettleCheck and releases reach OnEndDrag; both may start Snap, while GoItemPos starts Move or
 * jumps. The flags _snapping, _moving and _isOnDrag keep position changes made meanwhile from
 * starting another glide in SettleCheck.
 */
#include "sdk/foundation/ui/scroll/SnapScrollView.h"

#include <cmath>

#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasSystem.h"

namespace Halvern::UIv2 {

void SnapScrollView::Init() {
    if (_isInited) return;
    _isInited = true;
    _itemWidth = RTF_Item ? RTF_Item->rect().width : 0.f;
    _padding = (viewRect().rect().width - _itemWidth) * 0.5f;
    _spacing = HLG_Contents ? HLG_Contents->spacing() : 0.f;
    onValueChanged.Add(engine::Delegate<void(glm::vec2)>::Bind(this, &SnapScrollView::SettleCheck));
}

// With a viewport of 300, items of 100 and a spacing of 20, the padding is 100 and the step 120. A
// content of 540 leaves a range of 240, so the stops are 0, 0.5 and 1.
void SnapScrollView::ResetItemNormals() {
    engine::ui::CanvasSystem::Update();
    const float cw = content() ? content()->rect().width : 0.f;
    const float vw = viewRect().rect().width;
    _itemNormlas.clear();
    // Returning here leaves no stops at all, which makes StartSnap and GoItemPos do nothing.
    if (!(cw - _padding > 0.f)) return;
    const float step = _itemWidth + _spacing, range = cw - vw;
    _itemNormlas.push_back(0.f);
    // Without a step or room to scroll every item would sit at 0 (or beyond reach).
    if (!(step > 0.f) || !(range > 0.f)) return;
    for (float s = step; s < cw - _padding; s += step) {
        const float n = s / range;
        if (n >= 1.f) {
            _itemNormlas.push_back(1.f);
            break;
        }
        _itemNormlas.push_back(n);
    }
}

// The index is stored before the event, so a handler reading ItemIndex() sees the new one; an
// unchanged index raises no event.
void SnapScrollView::SetItemIndex(int index) {
    if (index == _itemIndex) return;
    _itemIndex = index;
    OnChangeItemIndexEvent.Invoke(index);
}

// A tie goes to the lower index: with stops 0, 0.5 and 1, position 0.25 gives 0. An empty list
// also gives 0, which is no valid index, so StartSnap turns that case away.
int SnapScrollView::NearestIndex(float position) const {
    int best = 0;
    for (int i = 1; i < TotalItemCount(); ++i)
        if (std::fabs(_itemNormlas[static_cast<std::size_t>(i)] - position) < std::fabs(_itemNormlas[static_cast<std::size_t>(best)] - position))
            best = i;
    return best;
}

void SnapScrollView::SettleCheck(glm::vec2) {
    if (_snapping || _moving || _isOnDrag) return;
    const float v = velocity().x;
    if (v >= -_snapLimitVelocity && v <= _snapLimitVelocity) StartSnap();
}

void SnapScrollView::OnBeginDrag(engine::ui::PointerEventData& e) {
    if (DragLock) return;
    OnBeginScrollEvent.Invoke();
    _isOnDrag = true;
    if (_coSnap.IsRunning()) StopRoutine(_coSnap);
    _coSnap = {};
    _snapping = false;
    ScrollRect::OnBeginDrag(e);
}

void SnapScrollView::OnEndDrag(engine::ui::PointerEventData& e) {
    if (DragLock) return;
    _isOnDrag = false;
    ScrollRect::OnEndDrag(e);
    const float v = velocity().x;
    // A faster release is left to SettleCheck, which acts as the inertia moves the content.
    if (v >= -_snapThreshold && v < _snapThreshold) StartSnap();
}

void SnapScrollView::StartSnap() {
    if (_itemNormlas.empty()) return;
    // Set before the first step runs: its own moves must not start another glide.
    _snapping = true;
    _coSnap = StartRoutine(Snap());
}

engine::Routine SnapScrollView::Snap() {
    StopMovement();
    const float p0 = horizontalNormalizedPosition();
    const int index = NearestIndex(p0);
    const float target = _itemNormlas[static_cast<std::size_t>(index)];
    SetItemIndex(index);
    float elapsed = 0.f;
    while (elapsed < _snapLimitDuration) {
        SetHorizontalNormalizedPosition(p0 + _curve.Evaluate(elapsed / _snapLimitDuration) * (target - p0));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // _snapping falls only after this last move, whose change notice would otherwise find
    // SettleCheck unguarded.
    SetHorizontalNormalizedPosition(target);
    _snapping = false;
    OnEndedScrollEvent.Invoke();
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate) {
    if (itemIndex < 0 || itemIndex >= TotalItemCount()) return;
    const float to = _itemNormlas[static_cast<std::size_t>(itemIndex)];
    if (immediate) {
        // Poses as a drag so that SettleCheck ignores this jump.
        _isOnDrag = true;
        SetHorizontalNormalizedPosition(to);
        _isOnDrag = false;
        SetItemIndex(itemIndex);
        return;
    }
    // The stored index can lie beyond a list rebuilt shorter; the move then starts from the first
    // stop.
    const int current = _itemIndex >= 0 && _itemIndex < TotalItemCount() ? _itemIndex : 0;
    if (_coMove.IsRunning()) StopRoutine(_coMove);
    _moving = true;
    _coMove = StartRoutine(Move(_itemNormlas[static_cast<std::size_t>(current)], to, itemIndex));
}

engine::Routine SnapScrollView::Move(float from, float to, int index) {
    constexpr float kLength = 0.25f;
    float elapsed = 0.f;
    while (elapsed < kLength) {
        SetHorizontalNormalizedPosition(from + _curve.Evaluate(elapsed / kLength) * (to - from));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    SetHorizontalNormalizedPosition(to);
    _moving = false;
    // The index changes on arrival here, whereas Snap reports it before gliding.
    SetItemIndex(index);
}

void SnapScrollView::OnDisable() {
    ScrollRect::OnDisable();
    // Deactivation stops the routines where they stand.
    _snapping = _moving = _isOnDrag = false;
}

}  // namespace Halvern::UIv2

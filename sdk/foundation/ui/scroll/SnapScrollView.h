#pragma once
// A horizontal scroll view over a row of equal-width items that always comes to rest with one
// item centred: a slow release, or a fling once it has slowed to within `_snapLimitVelocity`,
// glides to the nearest item over `_snapLimitDuration` seconds (the scroll's own inertia stops
// when the glide starts). GoItemPos sends it to an item, animated or at once; while that move
// runs no settle glide starts. Item positions are normalised scroll positions, built by
// ResetItemNormals from the laid-out content; they stay within 0..1, and a content no wider
// than its viewport, or items without width, give the single position 0.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Halvern::UIv2 {

class SnapScrollView : public engine::ui::ScrollRect {
    ENGINE_TYPE(SnapScrollView, engine::ui::ScrollRect, "Halvern.UIv2.SnapScrollView")
public:
    static void Reflect(engine::TypeBuilder<SnapScrollView>& t) {
        t.Field("HLG_Contents", &SnapScrollView::HLG_Contents)
            .Field("RTF_Item", &SnapScrollView::RTF_Item)
            .Field("_curve", &SnapScrollView::_curve)
            .Field("_snapLimitVelocity", &SnapScrollView::_snapLimitVelocity)
            .Field("_snapLimitDuration", &SnapScrollView::_snapLimitDuration)
            .Field("_snapThreshold", &SnapScrollView::_snapThreshold);
    }

    // Once: measures the item, the padding and the spacing, and starts watching the scroll.
    void Init();
    void ResetItemNormals();
    void GoItemPos(int itemIndex, bool immediate);

    bool IsInited() const { return _isInited; }
    int ItemIndex() const { return _itemIndex; }
    void SetItemIndex(int index);
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }
    const std::vector<float>& ItemNormals() const { return _itemNormlas; }
    float Padding() const { return _padding; }
    bool IsSnapping() const { return _snapping; }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnDisable() override;

    engine::Ref<engine::ui::HorizontalLayoutGroup> HLG_Contents;
    engine::Ref<engine::ui::RectTransform> RTF_Item;
    engine::AnimationCurve _curve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    float _snapLimitVelocity = 60.f;   // [Units: UI units/s]
    float _snapLimitDuration = 0.2f;   // [Units: s] 0 makes every settle a jump
    float _snapThreshold = 10.f;       // [Units: UI units/s]

    bool DragLock = false;
    engine::Event<> OnBeginScrollEvent;
    engine::Event<> OnEndedScrollEvent;
    engine::Event<int> OnChangeItemIndexEvent;

private:
    void SettleCheck(glm::vec2 position);
    void StartSnap();
    engine::Routine Snap();
    engine::Routine Move(float from, float to, int index);
    int NearestIndex(float position) const;

    float _itemWidth = 0.f;
    float _spacing = 0.f;
    float _padding = 0.f;
    std::vector<float> _itemNormlas;
    bool _isOnDrag = false;
    bool _isInited = false;
    int _itemIndex = 0;
    engine::RoutineHandle _coSnap;
    engine::RoutineHandle _coMove;
    bool _snapping = false;
    bool _moving = false;
};

}  // namespace Halvern::UIv2

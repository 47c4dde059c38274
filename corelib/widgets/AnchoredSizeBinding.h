/*
 * Grows or shrinks a rectangle with the value by moving its far anchor on the chosen axis; the
 * near anchor is not written.
 */
#pragma once
// The value as the target's maximum anchor on one axis.
#include "corelib/widgets/BaseBinding.h"
#include "engine/ui/RectTransform.h"

namespace nx::corelib {

class AnchoredSizeBinding : public BaseBinding {
public:
    engine::Ref<engine::ui::RectTransform> target;
    bool isHorz = false;

    void Refresh(float p) override {
        auto* t = target.Get();
        if (!t) return;
        glm::vec2 m = t->anchorMax();
        // Index 0 is x, 1 is y. With the minimum anchor at 0, p = 0.25 makes the anchors span a
        // quarter of the parent.
        m[isHorz ? 0 : 1] = p;
        t->SetAnchorMax(m);
    }
    static void Reflect(engine::TypeBuilder<AnchoredSizeBinding>& t) {
        t.Field("target", &AnchoredSizeBinding::target).Field("isHorz", &AnchoredSizeBinding::isHorz);
    }
};

}  // namespace nx::corelib

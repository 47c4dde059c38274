#pragma once
// The value as a graphic's alpha; its colour stays.
#include "corelib/widgets/BaseBinding.h"
#include "engine/ui/Graphic.h"

namespace nx::corelib {

class AlphaBinding : public BaseBinding {
public:
    engine::Ref<engine::ui::Graphic> target;
    void Refresh(float p) override {
        if (auto* t = target.Get()) {
            engine::Color c = t->color();
            c.a = p;
            t->SetColor(c);
        }
    }
    static void Reflect(engine::TypeBuilder<AlphaBinding>& t) { t.Field("target", &AlphaBinding::target); }
};

}  // namespace nx::corelib

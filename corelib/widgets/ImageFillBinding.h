#pragma once
// The value as an image's fill amount.
#include "corelib/widgets/BaseBinding.h"
#include "engine/ui/Image.h"

namespace nx::corelib {

class ImageFillBinding : public BaseBinding {
public:
    engine::Ref<engine::ui::Image> target;
    void Refresh(float p) override {
        if (auto* t = target.Get()) t->SetFillAmount(p);
    }
    static void Reflect(engine::TypeBuilder<ImageFillBinding>& t) { t.Field("target", &ImageFillBinding::target); }
};

}  // namespace nx::corelib

#pragma once
// The value mapped onto [min, max] and written as text through format.
#include <string>

#include "corelib/widgets/BaseBinding.h"
#include "corelib/widgets/TextProperty.h"
#include "engine/core/Reflect.h"

namespace nx::corelib {

class TextBinding : public BaseBinding {
public:
    engine::Ref<engine::Component> target;  // any component with a text
    std::string format = "{0:#,###.##}";
    float min = 0.f;
    float max = 100.f;

    void Refresh(float p) override;
    static void Reflect(engine::TypeBuilder<TextBinding>& t) {
        t.Field("target", &TextBinding::target)
            .Field("format", &TextBinding::format)
            .Field("min", &TextBinding::min)
            .Field("max", &TextBinding::max);
    }

private:
    TextProperty _property;
};

}  // namespace nx::corelib

/*
 * Interpolates a number, formats it and lets the text property deliver it.
 */
#include "corelib/widgets/TextBinding.h"

#include "corelib/widgets/NumberPattern.h"

namespace nx::corelib {

void TextBinding::Refresh(float p) {
    engine::Component* t = target.Get();
    if (!t) return;
    // From 0 to 100, p = 0.25 gives 25.
    const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * p;
    _property.Set(t, NumberPattern::Format(format, value));
}

}  // namespace nx::corelib

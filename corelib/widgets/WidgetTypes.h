#pragma once
// Which bindings a progress widget drives (flags, combined with |).
#include "engine/core/EnumName.h"

namespace nx::corelib {

enum class ProgressBinding { None = 0, ImageFill = 1, Alpha = 2, Text = 4, AnchoredPosition = 8, AnchoredSize = 16 };

}  // namespace nx::corelib

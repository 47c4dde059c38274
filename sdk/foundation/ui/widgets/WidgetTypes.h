#pragma once
// Enumerations of the small widgets. AreaType is a set of flags: content writes it as a number.
#include "engine/core/EnumName.h"

namespace Halvern::UI::Util {

// Which edges of an element follow the safe area.
enum class AreaType { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };

}  // namespace Halvern::UI::Util

namespace Halvern::UI {

enum class EMatchMode { Width = 0, Height = 1, Expand = 2 };
enum class EState { Scaling = 0, Interval = 1 };

}  // namespace Halvern::UI

namespace Halvern::UIv2 {

enum class EAnimationStyle { Bounce = 0 };

}  // namespace Halvern::UIv2

ENGINE_ENUM_NAMES(Halvern::UI::EMatchMode, {Halvern::UI::EMatchMode::Width, "Width"}, {Halvern::UI::EMatchMode::Height, "Height"},
                  {Halvern::UI::EMatchMode::Expand, "Expand"})
ENGINE_ENUM_NAMES(Halvern::UI::EState, {Halvern::UI::EState::Scaling, "Scaling"}, {Halvern::UI::EState::Interval, "Interval"})
ENGINE_ENUM_NAMES(Halvern::UIv2::EAnimationStyle, {Halvern::UIv2::EAnimationStyle::Bounce, "Bounce"})

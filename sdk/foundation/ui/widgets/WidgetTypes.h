#pragma once
// Enumerations of the small widgets.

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

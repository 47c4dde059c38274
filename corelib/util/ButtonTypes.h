#pragma once
// When an inspector button made for a marked method may be used, and where it leaves space.

namespace nx::corelib {

enum class ButtonMode { AlwaysEnabled = 0, EnabledInPlayMode = 1, DisabledInPlayMode = 2 };
enum class ButtonSpacing { None = 0, Before = 1, After = 2 };

}  // namespace nx::corelib

#pragma once
// One process-wide slot for the view mounted now.
#include "sdk/foundation/view/IClickEventable.h"

namespace Halvern::UIv2 {

class AssignHelper {
public:
    // A null script is refused with an error line (false), keeping the mounted one; otherwise
    // it replaces whatever was mounted.
    static bool MountUI(IClickEventable* script);
    // Empties the slot only when the script is the mounted one.
    static void UnmountUI(IClickEventable* script);
    // nullptr when none is mounted, or the mounted view was destroyed.
    static IClickEventable* MountedScript();

    AssignHelper() = delete;
};

}  // namespace Halvern::UIv2

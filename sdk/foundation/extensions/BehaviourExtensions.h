#pragma once
// Shortcuts on a routine host: a callback after a wait, stopping and swapping routines held in a
// variable, restarting named delayed calls, and showing or hiding a canvas group. The routines run
// on the host and end with it (no callback then).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace Halvern {

class BehaviourExtensions {
public:
    using Callback = std::function<void()>;

    // After one frame.
    static engine::RoutineHandle Invoke(engine::Behaviour& host, Callback callback);
    // After the given routine has run to its end.
    static engine::RoutineHandle Invoke(engine::Behaviour& host, engine::Routine wait, Callback callback);
    static engine::RoutineHandle Invoke(engine::Behaviour& host, engine::RoutineHandle wait, Callback callback);
    using Wait = std::variant<engine::NextFrame, engine::EndOfFrame, engine::FixedStep, engine::Seconds,
                              engine::RealSeconds, engine::Until, engine::While>;
    // After a wait instruction.
    static engine::RoutineHandle Invoke(engine::Behaviour& host, Wait wait, Callback callback);

    static void ReleaseRoutine(engine::Behaviour& host, engine::RoutineHandle& handle);
    static void SwapRoutine(engine::Behaviour& host, engine::RoutineHandle& handle, engine::Routine routine);
    // Stops the old routine and leaves the variable empty.
    static void SwapRoutine(engine::Behaviour& host, engine::RoutineHandle& handle, std::nullptr_t);
    static engine::RoutineHandle StopAllAndStartRoutine(engine::Behaviour& host, engine::Routine routine);

    // The host's reflected method of that name, once, after `delay` scaled seconds.
    static void CancelAndInvoke(engine::Behaviour& host, std::string_view methodName, float delay);
    static void CancelAllAndInvoke(engine::Behaviour& host, std::string_view methodName, float delay);

    static void Show(engine::ui::CanvasGroup& group, bool blocksRaycasts, bool interactable);
    static void Hide(engine::ui::CanvasGroup& group, bool blocksRaycasts, bool interactable);

    BehaviourExtensions() = delete;
};

}  // namespace Halvern

/*
 * Runs a callback on a host after some wait, and manages the routines a host is running. Invoke
 * wraps the wait and the callback in one of three small coroutines and hands it to StartRoutine,
 * whose handle goes back to the caller. The swap, stop-all and cancel helpers share one order: the
 * old work is stopped first, then the new work is started.
 */
#include "sdk/foundation/extensions/BehaviourExtensions.h"

#include "engine/core/Invoker.h"

namespace Halvern {

namespace {
// The parameters are taken by value, so the coroutine owns them. It may outlive the call that made
// it, and references would then dangle.
engine::Routine AfterRoutine(engine::Routine wait, BehaviourExtensions::Callback callback) {
    co_await std::move(wait);
    if (callback) callback();
}
engine::Routine AfterWait(BehaviourExtensions::Wait wait, BehaviourExtensions::Callback callback) {
    // The case numbers are positions in the Wait variant of the header, so the two must be changed
    // together. Seconds, for example, is the fourth alternative and therefore case 3.
    switch (wait.index()) {
        case 0: co_await engine::NextFrame(); break;
        case 1: co_await engine::EndOfFrame(); break;
        case 2: co_await engine::FixedStep(); break;
        case 3: co_await std::get<engine::Seconds>(wait); break;
        case 4: co_await std::get<engine::RealSeconds>(wait); break;
        case 5: co_await std::get<engine::Until>(wait); break;
        default: co_await std::get<engine::While>(wait); break;
    }
    if (callback) callback();
}
engine::Routine AfterHandle(engine::RoutineHandle wait, BehaviourExtensions::Callback callback) {
    co_await wait;
    if (callback) callback();
}
}  // namespace

engine::RoutineHandle BehaviourExtensions::Invoke(engine::Behaviour& host, Callback callback) {
    return Invoke(host, engine::NextFrame{}, std::move(callback));
}

engine::RoutineHandle BehaviourExtensions::Invoke(engine::Behaviour& host, Wait wait, Callback callback) {
    return host.StartRoutine(AfterWait(std::move(wait), std::move(callback)));
}

engine::RoutineHandle BehaviourExtensions::Invoke(engine::Behaviour& host, engine::Routine wait, Callback callback) {
    return host.StartRoutine(AfterRoutine(std::move(wait), std::move(callback)));
}

engine::RoutineHandle BehaviourExtensions::Invoke(engine::Behaviour& host, engine::RoutineHandle wait,
                                                  Callback callback) {
    return host.StartRoutine(AfterHandle(std::move(wait), std::move(callback)));
}

void BehaviourExtensions::ReleaseRoutine(engine::Behaviour& host, engine::RoutineHandle& handle) {
    // A handle whose routine has finished, or an empty one, skips the stop and is just reset.
    if (handle.IsRunning()) host.StopRoutine(handle);
    handle = {};
}

void BehaviourExtensions::SwapRoutine(engine::Behaviour& host, engine::RoutineHandle& handle, engine::Routine routine) {
    ReleaseRoutine(host, handle);
    handle = host.StartRoutine(std::move(routine));
}

void BehaviourExtensions::SwapRoutine(engine::Behaviour& host, engine::RoutineHandle& handle, std::nullptr_t) {
    ReleaseRoutine(host, handle);
}

engine::RoutineHandle BehaviourExtensions::StopAllAndStartRoutine(engine::Behaviour& host, engine::Routine routine) {
    // This must come before the start, or it would stop the new routine as well.
    host.StopAllRoutines();
    return host.StartRoutine(std::move(routine));
}

void BehaviourExtensions::CancelAndInvoke(engine::Behaviour& host, std::string_view methodName, float delay) {
    // Only pending calls of this name are cancelled. Doing it after the Invoke below would cancel
    // the new call too.
    engine::Invoker::CancelInvoke(host, methodName);
    engine::Invoker::Invoke(host, methodName, delay);
}

void BehaviourExtensions::CancelAllAndInvoke(engine::Behaviour& host, std::string_view methodName, float delay) {
    engine::Invoker::CancelInvoke(host);
    engine::Invoker::Invoke(host, methodName, delay);
}

void BehaviourExtensions::Show(engine::ui::CanvasGroup& group, bool blocksRaycasts, bool interactable) {
    // Visibility is alpha alone, so raycasts and interaction stay as the caller asks, in Hide too.
    group.SetAlpha(1.f);
    group.SetBlocksRaycasts(blocksRaycasts);
    group.SetInteractable(interactable);
}

void BehaviourExtensions::Hide(engine::ui::CanvasGroup& group, bool blocksRaycasts, bool interactable) {
    group.SetAlpha(0.f);
    group.SetBlocksRaycasts(blocksRaycasts);
    group.SetInteractable(interactable);
}

}  // namespace Halvern

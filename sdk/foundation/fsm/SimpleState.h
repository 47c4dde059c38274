#pragma once
// One state of a SimpleStateMachine: hooks for creation, release, start, finish and per-frame
// work, a way to ask its machine for a change, and routines on the machine's routine host.
#include <any>
#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Halvern::SimpleFSM {

template <class TKey>
class SimpleState {
public:
    using ChangeCallback = std::function<void(TKey, std::any)>;

    virtual ~SimpleState() = default;

    virtual TKey StateKey() const = 0;

    void Init(engine::Behaviour* coroutineOwner, ChangeCallback onChangeState, const std::any& initParam) {
        Release();
        _coroutineOwner.Reset(coroutineOwner);
        _onChangeState = std::move(onChangeState);
        _Init(initParam);
    }
    void Release() {
        _coroutineOwner.Reset();
        _onChangeState = nullptr;
        _Release();
    }
    void Start(TKey preStateKey, const std::any& startParam) { _Start(preStateKey, startParam); }
    void Finish(TKey nextStateKey) { _Finish(nextStateKey); }
    void Update() { _Update(); }

    // Asks the machine to change; nothing when the state belongs to no machine.
    void ChangeState(TKey key, std::any param = {}) {
        if (_onChangeState) _onChangeState(key, std::move(param));
    }

    using RoutineFunc = std::function<engine::Routine()>;

    engine::RoutineHandle StartCoroutine(const RoutineFunc& func) {
        if (!_coroutineOwner) {
            engine::Log::Error("[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return {};
        }
        if (!func) return {};
        return _coroutineOwner->StartRoutine(func());
    }
    // Stops the routine in target, then keeps the one started from func there (none without func).
    void SwapCoroutine(engine::RoutineHandle& target, const RoutineFunc& func) {
        if (!_coroutineOwner) {
            engine::Log::Error("[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return;
        }
        if (target.IsRunning()) _coroutineOwner->StopRoutine(target);
        target = func ? _coroutineOwner->StartRoutine(func()) : engine::RoutineHandle();
    }
    void StopCoroutine(const engine::RoutineHandle& routine) {
        if (_coroutineOwner && routine.IsRunning()) _coroutineOwner->StopRoutine(routine);
    }
    void ReleaseCoroutine(engine::RoutineHandle& routine) {
        StopCoroutine(routine);
        routine = engine::RoutineHandle();
    }

protected:
    virtual void _Init(const std::any& initParam) {}
    virtual void _Release() {}
    virtual void _Start(TKey preStateKey, const std::any& startParam) {}
    virtual void _Finish(TKey nextStateKey) {}
    virtual void _Update() {}

    engine::Behaviour* coroutineOwner() const { return _coroutineOwner.Get(); }

private:
    engine::Ref<engine::Behaviour> _coroutineOwner;
    ChangeCallback _onChangeState;
};

}  // namespace Halvern::SimpleFSM

#pragma once
// A small keyed state machine: a map from keys to states (the caller's own map object) and one
// running state. States change only through ChangeState, at once, within the call: the running
// state finishes with the next key, then the next state starts with the previous key. A change
// asked for while a state is finishing is carried out right after the change under way, so the
// current state is always the one started last and every other state that started has finished.
// Release finishes the running state, releases every state and empties the map; Init with the
// map already held keeps its states. Refusals are error lines; nothing is raised. Main loop only.
#include <any>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "sdk/foundation/fsm/SimpleState.h"

namespace Halvern::SimpleFSM {

template <class TKey>
class SimpleStateMachine {
public:
    using State = SimpleState<TKey>;
    using StateSet = std::map<TKey, State*>;

    virtual ~SimpleStateMachine() = default;

    virtual State* CurrentState() const { return _currentState; }
    virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }
    bool IsInited() const { return _isInited; }

    virtual void Init(StateSet* stateSet, engine::Behaviour* coroutineOwner, const std::any& initParam = {}) {
        // The held map is not emptied when it is handed in again.
        StateSet* keep = stateSet == _stateSet ? _stateSet : nullptr;
        if (keep) _stateSet = nullptr;
        FinishRunning();
        Release();
        if (!stateSet) {
            engine::Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
            return;
        }
        if (!coroutineOwner) {
            engine::Log::Error(
                "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 못할 수 "
                "있습니다.");
            return;
        }
        _stateSet = stateSet;
        _coroutineOwner.Reset(coroutineOwner);
        for (auto& [key, state] : *_stateSet) {
            if (!state) continue;
            state->Init(coroutineOwner, [this](TKey k, std::any p) { ChangeState(k, std::move(p)); }, initParam);
        }
        _isInited = true;
    }

    virtual void Update() {
        if (_currentState) _currentState->Update();
    }

    virtual void Release() {
        FinishRunning();
        _isInited = false;
        _currentState = nullptr;
        _coroutineOwner.Reset();
        _pending.reset();
        if (_stateSet) {
            for (auto& [key, state] : *_stateSet)
                if (state) state->Release();
            _stateSet->clear();
            _stateSet = nullptr;
        }
    }

    virtual void ChangeState(TKey key, std::any param = {}) {
        if (!_stateSet) {
            engine::Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
            return;
        }
        auto it = _stateSet->find(key);
        if (it == _stateSet->end()) {
            engine::Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: " +
                               KeyText(key));
            return;
        }
        if (!it->second) {
            engine::Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: " +
                               KeyText(key));
            return;
        }
        if (_finishing) {
            _pending.emplace(key, std::move(param));
            return;
        }
        State* next = it->second;
        TKey preKey{};
        if (State* running = _currentState) {
            preKey = running->StateKey();
            _finishing = true;
            running->Finish(next->StateKey());
            _finishing = false;
        }
        _currentState = next;
        next->Start(preKey, param);
        if (_pending) {
            auto [k, p] = std::move(*_pending);
            _pending.reset();
            ChangeState(k, std::move(p));
        }
    }

private:
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_enum_v<TKey> && engine::EnumTable<TKey>::defined) {
            return engine::EnumName(key);
        } else if constexpr (requires(std::ostream& o) { o << key; }) {
            std::ostringstream out;
            out << key;
            return out.str();
        } else if constexpr (std::is_enum_v<TKey>) {
            return std::to_string(static_cast<long long>(key));
        } else {
            return "?";
        }
    }

    // The running state finishes towards no state.
    void FinishRunning() {
        if (!_currentState) return;
        State* running = _currentState;
        _currentState = nullptr;
        _finishing = true;
        running->Finish(TKey{});
        _finishing = false;
        _pending.reset();
    }

    bool _isInited = false;
    engine::Ref<engine::Behaviour> _coroutineOwner;
    StateSet* _stateSet = nullptr;
    State* _currentState = nullptr;
    bool _finishing = false;
    std::optional<std::pair<TKey, std::any>> _pending;
};

}  // namespace Halvern::SimpleFSM

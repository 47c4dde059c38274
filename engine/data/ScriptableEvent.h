#pragma once
// A shared event asset: code raises it with a value and every listener added to it runs, in the
// order added (an Event: a listener that throws is logged and the rest still run).
//   class ScriptableEventTransform : public engine::ScriptableEvent<engine::Transform*> {
//       ENGINE_TYPE(ScriptableEventTransform, engine::ScriptableEvent<engine::Transform*>, "hospital.ScriptableEventTransform")
//   };
#include "engine/core/Asset.h"
#include "engine/core/Event.h"

namespace engine {

template <class T>
class ScriptableEvent : public Asset {
public:
    using Base = Asset;
    static constexpr const char* kTypeName = "engine.data.ScriptableEvent";
    const TypeInfo* Type() const override { return TypeOf<ScriptableEvent>(); }

    void Raise(T value) { _event.Invoke(value); }
    void AddListener(Delegate<void(T)> listener) { _event.Add(std::move(listener)); }
    bool RemoveListener(const Delegate<void(T)>& listener) { return _event.Remove(listener); }
    std::size_t listenerCount() const { return _event.Count(); }

private:
    Event<T> _event;
};

}  // namespace engine

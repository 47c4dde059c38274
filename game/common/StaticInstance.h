#pragma once
// Base of a component that publishes itself as its type's one Instance when it wakes.
//
// Each closed type T has its own slot. A published component whose object has been destroyed
// (its scene unloaded, say) reads as none, so the next scene's component publishes itself over
// it. On the application's quit step the slot is cleared and the object destroyed. Nothing
// creates a component on demand: Instance is none until the scene's component wakes.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace hospital {

template <class T>
class StaticInstance : public engine::Behaviour {
public:
    using Base = engine::Behaviour;
    static constexpr const char* kTypeName = "hospital.StaticInstance";
    const engine::TypeInfo* Type() const override { return engine::TypeOf<StaticInstance>(); }

    static T* Instance() { return Slot().Get(); }

protected:
    // Wake step.
    void Awake() override { Slot().Reset(dynamic_cast<T*>(this)); }
    // Quit step.
    void OnApplicationQuit() override {
        Slot().Reset();
        object().world().Destroy(object());
    }

    static engine::Ref<T>& Slot() { return s_state.Get().instance; }

private:
    struct State {
        engine::Ref<T> instance;
    };
    static inline engine::Static<State> s_state;
};

}  // namespace hospital

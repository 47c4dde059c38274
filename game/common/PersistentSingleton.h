#pragma once
// A Singleton whose object is also kept across scene loads (a duplicate's object is destroyed
// all the same). Must sit on a root object.
#include "game/common/Singleton.h"

namespace hospital {

template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    using Base = Singleton<T>;
    static constexpr const char* kTypeName = "hospital.PersistentSingleton";
    const engine::TypeInfo* Type() const override { return engine::TypeOf<PersistentSingleton>(); }

protected:
    void Awake() override {
        Singleton<T>::Awake();
        this->object().world().DontDestroyOnLoad(this->object());
    }
};

}  // namespace hospital

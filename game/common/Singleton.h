#pragma once
// A StaticInstance that allows one live component per type: a second one that wakes while the
// first is live destroys its own object (at the end of the frame) and the first stays published.
// Subclasses that override the wake step run it first and skip their own work when IsDuplicate().
#include "game/common/StaticInstance.h"

namespace hospital {

template <class T>
class Singleton : public StaticInstance<T> {
public:
    using Base = StaticInstance<T>;
    static constexpr const char* kTypeName = "hospital.Singleton";
    const engine::TypeInfo* Type() const override { return engine::TypeOf<Singleton>(); }

protected:
    void Awake() override {
        T* current = StaticInstance<T>::Instance();
        if (current && static_cast<engine::Behaviour*>(current) != this) {
            _duplicate = true;
            this->object().world().Destroy(this->object());
            return;
        }
        StaticInstance<T>::Awake();
    }
    // True once the wake step found another live instance.
    bool IsDuplicate() const { return _duplicate; }

private:
    bool _duplicate = false;
};

}  // namespace hospital

#pragma once
// A held reference to a tween (the "_tween" field of a component). Never dangles: once the tween
// is killed or gone, the handle reads as inactive and every call on it does nothing.
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : _tween(tween.weak_from_this()) {}

    Tween* Get() const {
        auto p = _tween.lock();
        return p && p->IsActive() ? p.get() : nullptr;
    }
    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const {
        auto* t = Get();
        return t && t->IsPlaying();
    }
    explicit operator bool() const { return IsActive(); }
    void Kill(bool complete = false) {
        if (auto* t = Get()) t->Kill(complete);
    }
    void Complete() {
        if (auto* t = Get()) t->Complete();
    }
    void Rewind(bool includeDelay = true) {
        if (auto* t = Get()) t->Rewind(includeDelay);
    }
    void Reset() { _tween.reset(); }

private:
    std::weak_ptr<Tween> _tween;
};

}  // namespace engine

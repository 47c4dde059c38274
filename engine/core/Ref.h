#pragma once
// A reference to a scene object, component or asset that never dangles: it reads as none once
// its target's destruction has taken effect (the end of the frame of Destroy), and as the target
// until then.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Tracked.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    Ref(T& p) { Reset(&p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const { return (_handle && _handle->ptr) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when this was set to something, even if that thing is gone now.
    bool WasSet() const { return _handle != nullptr; }
    void Reset(T* p = nullptr) {
        if (!p) {
            _handle.reset();
            _ptr = nullptr;
            return;
        }
        _handle = static_cast<const Tracked*>(p)->Handle();
        _ptr = p;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::shared_ptr<TrackedHandle> _handle;
    T* _ptr = nullptr;
};

}  // namespace engine

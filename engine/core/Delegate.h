#pragma once
// Callbacks with identity. A delegate bound to a target object and a member function equals
// every other delegate bound to the same target and method, so it can be used as a key
// (added once, removed later by an equal delegate). A lambda only equals its own copies.
// A delegate whose target (or owner) is a tracked object that has been destroyed is dead:
// calling it does nothing and returns a default value.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Tracked.h"

namespace engine {

namespace detail {
std::uint64_t NextLambdaId();
}

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A lambda or other callable: its own identity, shared by its copies.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                !std::is_pointer_v<std::decay_t<F>> &&
                                                std::is_invocable_r_v<R, F&, A...>>>
    Delegate(F f) : _fn(std::move(f)), _lambdaId(detail::NextLambdaId()), _kind(Kind::Lambda) {}

    // A free or static function: identity is the function.
    Delegate(R (*fn)(A...)) : _fn(fn) {
        if (fn) std::memcpy(_method.data(), &fn, sizeof(fn));
        _kind = fn ? Kind::Free : Kind::None;
    }

    // A member function on a target: identity is (target, method).
    template <class T, class M>
    static Delegate Bind(T* target, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 16>));
        Delegate d;
        d._fn = [target, method](A... a) -> R { return (target->*method)(std::forward<A>(a)...); };
        d._target = static_cast<const void*>(target);
        std::memcpy(d._method.data(), &method, sizeof(M));
        d._kind = Kind::Member;
        if constexpr (std::is_base_of_v<Tracked, T>) d._life = static_cast<const Tracked*>(target)->Handle();
        return d;
    }

    // A lambda whose life ends with an owner object (it is dead once the owner is destroyed).
    template <class F>
    static Delegate Owned(const Tracked* owner, F f) {
        Delegate d(std::move(f));
        if (owner) {
            d._life = owner->Handle();
            d._target = owner;
        }
        return d;
    }

    R operator()(A... a) const {
        if (!IsAlive()) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return _fn(std::forward<A>(a)...);
    }

    bool IsEmpty() const { return !_fn; }
    // Not empty and its target (if tracked) still exists.
    bool IsAlive() const {
        if (!_fn) return false;
        if (_life && !_life->ptr) return false;
        return true;
    }
    explicit operator bool() const { return IsAlive(); }
    const void* Target() const { return _target; }
    // The tracked target or owner, or nullptr when there is none or it is gone.
    Tracked* TargetObject() const { return _life ? _life->ptr : nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._kind != b._kind) return false;
        switch (a._kind) {
            case Kind::None: return true;
            case Kind::Lambda: return a._lambdaId == b._lambdaId;
            case Kind::Free: return a._method == b._method;
            case Kind::Member: return a._target == b._target && a._method == b._method;
        }
        return false;
    }

private:
    enum class Kind : std::uint8_t { None, Lambda, Free, Member };
    std::function<R(A...)> _fn;
    const void* _target = nullptr;
    std::shared_ptr<TrackedHandle> _life;
    std::array<unsigned char, 16> _method{};
    std::uint64_t _lambdaId = 0;
    Kind _kind = Kind::None;

};

}  // namespace engine

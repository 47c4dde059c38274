#pragma once
// The target of a manual tween: the caller's own interpolation applied to `to`. The end writes go
// through the interpolation with the plain ratios 0 and 1. The job is invalid when `to` is a null
// pointer or, for scene objects, components and assets (anything tracked, held by pointer or
// Ref), once it is destroyed; a value is never invalid.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Tracked.h"
#include "sdk/foundation/tween/ITweenJob.h"

namespace Halvern::TweenUtil {

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<engine::Ref<U>> : std::true_type {};
template <class T>
inline constexpr bool kTrackedPointer =
    std::is_pointer_v<T> && std::is_base_of_v<engine::Tracked, std::remove_cv_t<std::remove_pointer_t<T>>>;
}  // namespace detail

template <class T>
struct ManualJob final : ITweenJob {
    T to;
    std::function<void(T, float)> interpolate;

    ManualJob(T target, std::function<void(T, float)> fn) : to(std::move(target)), interpolate(std::move(fn)) {
        if constexpr (detail::kTrackedPointer<T>) {
            if (to) _life = to->Handle();
        }
    }

    bool IsInvalid() const override {
        if constexpr (detail::kTrackedPointer<T>) {
            return !to || !_life || !_life->ptr || to->IsDestroying();
        } else if constexpr (detail::IsRef<T>::value) {
            return !to || to->IsDestroying();
        } else if constexpr (requires(const T& v) { v == nullptr; }) {
            return to == nullptr;
        } else {
            return false;
        }
    }
    void Set(float ratio) override { interpolate(to, ratio); }
    void SetStart() override { Set(0.f); }
    void SetEnd() override { Set(1.f); }

private:
    std::shared_ptr<engine::TrackedHandle> _life;
};

}  // namespace Halvern::TweenUtil

#pragma once
// A tween of one value read and written through a getter and a setter: floats, 2-, 3- and
// 4-vectors, colours and rotations (rotations take the shortest arc). The start value is read
// when the tween starts (after its delay), unless From() fixed it; the end value may instead be
// computed at that moment (look-at tweens).
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"
#include "engine/core/Color.h"

namespace engine {

namespace detail {
template <class T>
T TweenLerp(const T& a, const T& b, float p) {
    return a + (b - a) * p;
}
template <>
inline Color TweenLerp<Color>(const Color& a, const Color& b, float p) {
    return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
}
template <>
inline glm::quat TweenLerp<glm::quat>(const glm::quat& a, const glm::quat& b, float p) {
    return glm::normalize(glm::slerp(a, b, p));
}
}  // namespace detail

template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _to(endValue) {}

    // Starts from this value instead of the one read at start.
    ValueTween& From(const T& from) {
        _from = from;
        _fromSet = true;
        return *this;
    }
    // Computes the end value when the tween starts.
    ValueTween& EndAtStart(std::function<T()> end) {
        _endAtStart = std::move(end);
        return *this;
    }
    const T& startValue() const { return _from; }
    const T& endValue() const { return _to; }

protected:
    void Startup() override {
        if (!_fromSet && _getter) _from = _getter();
        if (_endAtStart) _to = _endAtStart();
    }
    void Apply(float progress) override {
        if (_setter) _setter(detail::TweenLerp(_from, _to, progress));
    }

private:
    Getter _getter;
    Setter _setter;
    T _from{};
    T _to;
    bool _fromSet = false;
    std::function<T()> _endAtStart;
};

}  // namespace engine

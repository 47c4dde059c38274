#pragma once
// Value tweens: one float from `from` to `to` over `duration` seconds of scaled time (frame time
// limited to 0.05 s), reported to onUpdate once per frame from KSystem.onUpdate. Each tween is a
// record under a key; starting a tween for a key that has one re-targets it in flight.
//
// A record starts at the first step whose frame time is above 0 once its delay has run down,
// reporting `from` (onStart first); it reaches `to` in the frame in which the summed frame times
// reach the duration, and completes then (onComplete). Kill stops it for good: a record killed
// from any of its own callbacks neither completes nor runs onComplete. Completing frees the key
// only if the key still names that record. A callback that throws is logged as a warning and its
// tween is killed; the other tweens and subscribers still run. The service starts on first use.
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Delegate.h"

namespace nx::corelib {

class KTween {
public:
    enum class Status { New = 0, Start = 1, Update = 2, Complete = 3, Die = 4 };
    using EaseFunc = std::function<float(float from, float to, float progress)>;
    using Action = engine::Delegate<void()>;
    using OnValue = engine::Delegate<void(float)>;

    struct Ease {
        static float Linear(float from, float to, float progress) { return (to - from) * progress + from; }
    };

    // What a record is filed under: text, a number, an object address or an update callback.
    class Key {
    public:
        Key() = default;
        Key(std::string text) : _v(std::move(text)) {}
        Key(const char* text) : _v(std::string(text)) {}
        Key(long long number) : _v(number) {}
        Key(int number) : _v(static_cast<long long>(number)) {}
        Key(const void* object) : _v(object) {}
        Key(OnValue callback) : _v(std::move(callback)) {}
        friend bool operator==(const Key& a, const Key& b) { return a._v == b._v; }

    private:
        std::variant<std::monostate, std::string, long long, const void*, OnValue> _v;
    };

    struct Info {
        float delay = 0.f;     // [Units: s] counts down while New
        float duration = 0.f;  // [Units: s]
        float from = 0.f;
        float to = 0.f;
        EaseFunc ease;  // Linear once started unless set
        Action onStart;
        OnValue onUpdate;
        Action onComplete;
        float tweenTime = 0.f;  // [Units: s] since the start
        Key id;
        Status status = Status::New;
    };

    // The record of id; a new one when there is none and autoNew, else nullptr.
    static Info* Get(const Key& id, bool autoNew = true);
    // The record keyed by onUpdate itself, with its parameters set (in flight when running).
    static Info* Update(OnValue onUpdate, float duration = 0.3f, float from = 0.f, float to = 1.f);
    static void Kill(const Key& id);
    static void UpdateFrame();

    // Slots of the record list, empty ones included.
    static std::size_t QueueLength();

    KTween() = delete;
};

}  // namespace nx::corelib

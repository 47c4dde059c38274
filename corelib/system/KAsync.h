#pragma once
// Frame-delayed calls, intervals and wait-until checks, counted in processing passes (one per
// frame, from KSystem.onUpdate). Every pending call is a record filed under a key (the caller's
// custom id, else the callback itself), so a second request with the same key re-arms the pending
// record ("Overwrite: <key>") instead of adding another.
//
// Timing: a delay d runs in the (d + 1)-th pass after the request; an interval first runs there
// and then every (interval + 1)-th pass; a wait tests its check from the next pass, then every
// (checkInterval + 1)-th pass until it holds. Due records run in creation order.
// A Kill stops a record for good, also an interval killed from its own callback; a record already
// due in the pass under way still runs in it when a callback earlier in that pass kills it. A
// callback whose target has been destroyed never runs: its record dies. The service starts on first use and subscribes itself to KSystem.onUpdate.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Delegate.h"

class KAsync {
public:
    using Action = engine::Delegate<void()>;
    using Check = engine::Delegate<bool()>;

    // What a record is filed under: a custom id (text, number or object address) or a callback.
    class Key {
    public:
        Key() = default;
        Key(std::string text) : _v(std::move(text)) {}
        Key(const char* text) : _v(std::string(text)) {}
        Key(long long number) : _v(number) {}
        Key(int number) : _v(static_cast<long long>(number)) {}
        Key(const void* object) : _v(object) {}
        Key(Action callback) : _v(std::move(callback)) {}
        Key(Check check) : _v(std::move(check)) {}

        bool IsNone() const { return std::holds_alternative<std::monostate>(_v); }
        std::string ToString() const;
        friend bool operator==(const Key& a, const Key& b) { return a._v == b._v; }

    private:
        std::variant<std::monostate, std::string, long long, const void*, Action, Check> _v;
    };

    class Info {
    public:
        virtual ~Info() = default;
        virtual void Callback();

        int delay = 0;  // passes still to skip before the record is due
        Action callback;
        bool alive = true;
        int instID = 0;  // serial number, from 1; read by nothing
        Key id;
    };

    class Interval : public Info {
    public:
        void Callback() override;
        int interval = 0;  // passes between runs
    };

    class Wait : public Info {
    public:
        void Callback() override;
        Check checkFunc;
        int interval = 1;  // passes between checks
    };

    static void DelayCall(Action callback, int delayInFrame = 0, Key customId = {}, bool tryOverwrite = true);
    static void SetInterval(Action callback, int delayInFrame, int intervalInFrame, Key customId = {});
    static void WaitUntil(Check check, Action onComplete, int checkInterval = 1, Key customId = {});
    static void Kill(const Key& id);

    // Re-arms the record under id and returns it, or nullptr when no record holds the key.
    // A record of another kind than T under the key is a caller error (std::logic_error).
    template <class T>
    static T* TryOverwrite(const Key& id, Action callback, int delayInFrame) {
        Info* found = Rearm(id, std::move(callback), delayInFrame, [](Info* i) { return dynamic_cast<T*>(i) != nullptr; });
        return static_cast<T*>(found);
    }

    // The per-frame step subscribed to KSystem.onUpdate, and one processing pass.
    static void UpdateFrame();
    static void ProcessQueue();

    // Snapshots taken at the start of each pass.
    static int frame();
    static float time();
    static float realTime();
    static float timeDelta();

    // Slots of the record list, empty ones included (they are compacted only past a threshold).
    static std::size_t QueueLength();

    KAsync() = delete;

private:
    friend class Interval;
    static Info* Rearm(const Key& id, Action callback, int delayInFrame, bool (*isKind)(Info*));
    static void File(std::shared_ptr<Info> info);
    static bool IsFiled(const Info& info);
};

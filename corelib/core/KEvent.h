#pragma once
// The string-named event bus. Handlers take zero to three typed parameters and are held per event
// name and per parameter count, each at most once, running in the order in which they were last
// added. One global dispatcher serves the static operations; a scene object marked IKEventSource
// can have a dispatcher of its own, keyed by its instance id and dropped once it is destroyed.
//
// A dispatch raised by a handler of the same dispatcher is not run inside the running one: it is
// deferred ("[KEvent] Nested event dispatching <tag> --> delaying: <n>") to the next KAsync pass
// with the handler list it had when requested, then "Callback --> <tag> :: <n>" is logged.
// An argument matches a parameter of its own type. A pointer to an object also matches a pointer
// to a public base class of its type, and a pointer to a scene object (engine::Tracked) matches a
// pointer to any class the object is, found at the call while the object lives.
// A handler that throws, or that gets an argument of another type than it takes, is logged as a
// warning and the later handlers still run. Handlers whose target is destroyed are skipped.
// A name's slot of one parameter count holds handlers of one signature; adding one of another
// signature throws std::invalid_argument.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "corelib/core/IKEventSource.h"
#include "engine/core/Delegate.h"
#include "engine/core/Tracked.h"

namespace nx::corelib {

namespace detail {
// A readable C++ type name for log lines.
std::string TypeName(const std::type_info& type);
}  // namespace detail

class KEvent {
public:
    using Action = engine::Delegate<void()>;

    // One dispatched argument, and what it can be handed to a handler as.
    class Arg {
    public:
        template <class T>
        static Arg Of(T value) {
            Arg a;
            a._value = std::move(value);
            if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
                // A thrown pointer is caught by a handler of a pointer to any public base class.
                a._raise = [](const std::any& v) { throw std::any_cast<T>(v); };
                using Object = std::remove_cv_t<std::remove_pointer_t<T>>;
                if constexpr (std::is_base_of_v<engine::Tracked, Object>) {
                    if (const engine::Tracked* t = std::any_cast<T>(a._value)) a._life = t->Handle();
                    a._tracked = true;
                    a._readOnly = std::is_const_v<std::remove_pointer_t<T>>;
                }
            }
            return a;
        }

        const std::type_info& type() const { return _value.type(); }

        // The argument as a P, or nothing when it is not one.
        template <class P>
        std::optional<P> As() const {
            if (const P* exact = std::any_cast<P>(&_value)) return *exact;
            if constexpr (std::is_pointer_v<P> && std::is_class_v<std::remove_pointer_t<P>>) {
                using Target = std::remove_pointer_t<P>;
                if constexpr (std::is_polymorphic_v<Target>) {
                    if (_tracked && (std::is_const_v<Target> || !_readOnly)) {
                        if (!_life) return P{nullptr};
                        if (_life->ptr)
                            if (P p = dynamic_cast<P>(_life->ptr)) return p;
                    }
                }
                if (_raise) {
                    try {
                        _raise(_value);
                    } catch (P p) {
                        return p;
                    } catch (...) {
                    }
                }
            }
            return std::nullopt;
        }

    private:
        std::any _value;
        void (*_raise)(const std::any&) = nullptr;
        std::shared_ptr<engine::TrackedHandle> _life;  // of a scene object; none for a null pointer
        bool _tracked = false;
        bool _readOnly = false;
    };
    using Args = std::vector<Arg>;

    // One stored handler with its signature, callable with a packed argument list.
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual std::type_index Signature() const = 0;
        virtual bool Equals(const Handler& other) const = 0;
        virtual bool IsAlive() const = 0;
        // Throws std::invalid_argument when an argument is not of the parameter's type.
        virtual void Invoke(const Args& args) const = 0;
    };
    using HandlerList = std::vector<std::shared_ptr<const Handler>>;
    // Calls each handler of a captured list with the dispatch's arguments.
    using Invoker = std::function<void(const HandlerList&)>;

    template <class... A>
    class TypedHandler final : public Handler {
    public:
        explicit TypedHandler(engine::Delegate<void(A...)> d) : _d(std::move(d)) {}
        std::type_index Signature() const override { return typeid(void(A...)); }
        bool Equals(const Handler& other) const override {
            auto* o = dynamic_cast<const TypedHandler*>(&other);
            return o && o->_d == _d;
        }
        bool IsAlive() const override { return _d.IsAlive(); }
        void Invoke(const Args& args) const override {
            if (args.size() != sizeof...(A)) throw std::invalid_argument("wrong number of event arguments");
            Call(args, std::index_sequence_for<A...>{});
        }

    private:
        template <std::size_t... I>
        void Call(const Args& args, std::index_sequence<I...>) const {
            // Each handler gets copies of the arguments, as it would from a packed list.
            std::tuple<std::remove_cvref_t<A>...> values{Take<A, I>(args)...};
            const engine::Delegate<void(A...)> d = _d;
            d(std::get<I>(values)...);
        }
        template <class P, std::size_t I>
        static std::remove_cvref_t<P> Take(const Args& args) {
            using D = std::remove_cvref_t<P>;
            if (std::optional<D> v = args[I].template As<D>()) return std::move(*v);
            throw std::invalid_argument("event argument " + std::to_string(I + 1) + " is a " +
                                        detail::TypeName(args[I].type()) + ", the handler takes a " +
                                        detail::TypeName(typeid(D)));
        }
        engine::Delegate<void(A...)> _d;
    };

    class Dispatcher : public std::enable_shared_from_this<Dispatcher> {
    public:
        static constexpr int MAX_PARAMS = 3;
        using Slots = std::array<HandlerList, MAX_PARAMS + 1>;

        template <class... A>
        void AddListener(const std::string& eventName, engine::Delegate<void(A...)> handler) {
            static_assert(sizeof...(A) <= MAX_PARAMS);
            if (handler.IsEmpty()) return;
            Add(eventName, sizeof...(A), std::make_shared<TypedHandler<A...>>(std::move(handler)));
        }
        void AddListeners(const std::vector<std::pair<std::string, Action>>& pairs);
        template <class... A>
        void RemoveListener(const std::string& eventName, engine::Delegate<void(A...)> handler) {
            static_assert(sizeof...(A) <= MAX_PARAMS);
            Remove(eventName, sizeof...(A), TypedHandler<A...>(std::move(handler)));
        }
        void RemoveListeners(const std::vector<std::pair<std::string, Action>>& pairs);

        void Dispatch(const std::string& eventName);
        template <class... P>
            requires(sizeof...(P) >= 1 && sizeof...(P) <= MAX_PARAMS)
        void Dispatch(const std::string& eventName, P&&... p) {
            Args args{Pack(std::forward<P>(p))...};
            Dispatch(eventName, static_cast<int>(sizeof...(P)), MakeInvoker(std::move(args)));
        }

        // The slot operations behind every add and remove.
        void Add(const std::string& eventName, int nParams, std::shared_ptr<const Handler> handler);
        void Remove(const std::string& eventName, int nParams, const Handler& handler);
        // The common dispatch: captures slot nParams now and runs cb with it, now or deferred.
        void Dispatch(const std::string& eventName, int nParams, Invoker cb);
        Slots* Get(const std::string& eventName, bool autoNew);
        void EditorTryDispatch(std::function<void()> action);
        void Clear(const std::string& eventName);
        void Reset();
        void DelayRebuildListEventDesc() {}

        bool dispatching() const { return _dispatching; }
        int delayCount() const { return _delayCount; }

        static Invoker MakeInvoker(Args args);

    private:
        // Text travels as std::string whatever form the caller wrote it in.
        template <class T>
        static Arg Pack(T&& v) {
            using D = std::decay_t<T>;
            if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) return Arg::Of(std::string(v));
            else return Arg::Of(D(std::forward<T>(v)));
        }

        std::unordered_map<std::string, Slots> _map;
        bool _dispatching = false;
        int _delayCount = 0;
    };

    template <class... A>
    static void AddListener(const std::string& eventName, engine::Delegate<void(A...)> handler) {
        Global().AddListener(eventName, std::move(handler));
    }
    static void AddListeners(const std::vector<std::pair<std::string, Action>>& pairs);
    template <class... A>
    static void RemoveListener(const std::string& eventName, engine::Delegate<void(A...)> handler) {
        Global().RemoveListener(eventName, std::move(handler));
    }
    static void RemoveListeners(const std::vector<std::pair<std::string, Action>>& pairs);
    template <class... P>
        requires(sizeof...(P) <= Dispatcher::MAX_PARAMS)
    static void Dispatch(const std::string& eventName, P&&... p) {
        Global().Dispatch(eventName, std::forward<P>(p)...);
    }

    // The dispatcher of a source object: the existing one; else, when autoNew, a new one kept until
    // the source is destroyed; else nullptr.
    static Dispatcher* Get(const engine::Tracked& dsp, bool autoNew = true);
    static Dispatcher& Global();
    // Per-source dispatchers held now (those of destroyed sources are dropped first).
    static std::size_t SourceCount();

    KEvent() = delete;
};

}  // namespace nx::corelib

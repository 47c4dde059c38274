#pragma once
// A registry of named commands: a caller runs a command by its id with key/value arguments and
// need not know whether, or by whom, it is served. A missing command costs a warning, never an
// error; a command that throws is logged and gives none. A command whose target has been
// destroyed counts as not registered. The registry starts on first use.
#include <any>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/core/Delegate.h"

class KApi {
public:
    using Args = std::unordered_map<std::string, std::any>;
    using Command = engine::Delegate<std::any(const Args&)>;

    static void RegisterCommand(const std::string& commandId, Command cmd, bool rewrite = false);
    static void RemoveCommand(const std::string& commandId);

    // keyValuePairs: key, value, key, value... Keys are text; a key given twice throws
    // std::invalid_argument before the command is looked up. The result is dropped.
    template <class... KV>
    static void Execute(const std::string& id, KV&&... keyValuePairs) {
        ExecuteInternal(id, MakeArgs(std::forward<KV>(keyValuePairs)...));
    }
    // The result as T: T{} when the command gives none (or is missing); std::bad_any_cast when it
    // gives another type.
    template <class T, class... KV>
    static T ExecuteT(const std::string& id, KV&&... keyValuePairs) {
        std::any result = ExecuteInternal(id, MakeArgs(std::forward<KV>(keyValuePairs)...));
        if (!result.has_value()) return T{};
        return std::any_cast<T>(result);
    }
    static std::any ExecuteInternal(const std::string& commandId, const Args& data);
    static const Command* GetCommand(const std::string& commandId);
    static void LogWarning(const std::string& message);

    static bool enableLog();
    static void SetEnableLog(bool on);

    KApi() = delete;

private:
    template <class... KV>
    static Args MakeArgs(KV&&... kv) {
        static_assert(sizeof...(KV) % 2 == 0, "key/value pairs: an even number of items");
        Args args;
        AddPairs(args, std::forward<KV>(kv)...);
        return args;
    }
    static void AddPairs(Args&) {}
    template <class K, class V, class... Rest>
    static void AddPairs(Args& args, K&& key, V&& value, Rest&&... rest) {
        static_assert(std::is_convertible_v<K, std::string>, "keys are text");
        std::string k(std::forward<K>(key));
        if (!args.emplace(k, Pack(std::forward<V>(value))).second)
            throw std::invalid_argument("KApi: the key " + k + " is given twice");
        AddPairs(args, std::forward<Rest>(rest)...);
    }
    // Text travels as std::string whatever form the caller wrote it in.
    template <class T>
    static std::any Pack(T&& v) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) return std::string(v);
        else return D(std::forward<T>(v));
    }
};

#pragma once
// List-to-map builders and list compaction.
//
// BuildMap empties the map it is given, then files every item of the list under the key its func
// gives: func(item, index) or func(item) returning a (key, value) pair, or func(item) returning
// a key alone (the value is then the item). Empty items (null pointers, empty Refs and optionals)
// are skipped; a key that is none (null pointer, empty optional) warns "Key should not be null!";
// a key already filed warns "Duplicated key found <key!" and the first item keeps it.
// Compact removes the empty entries in place, keeping the order. Resize and Shuffle are declared
// without a body: calling them throws std::logic_error.
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

class KData {
public:
    template <class Map, class List, class Func>
    static Map& BuildMap(Map& map, const List* list, Func func) {
        map.clear();
        if (!list) return map;
        int index = 0;
        for (const auto& item : *list) {
            const int i = index++;
            if (IsNone(item)) continue;
            auto [key, value] = Pair(item, i, func);
            if (IsNone(key)) {
                engine::Log::Warning("Key should not be null!");
                continue;
            }
            auto&& plain = Plain(key);
            if (map.find(plain) != map.end()) {
                engine::Log::Warning("Duplicated key found <" + Text(plain) + "!");
                continue;
            }
            map.emplace(plain, std::move(value));
        }
        return map;
    }
    template <class Map, class List, class Func>
    static Map& BuildMap(Map& map, const List& list, Func func) {
        return BuildMap(map, &list, std::move(func));
    }
    // A new map.
    template <class Map, class List, class Func>
    static Map BuildMap(const List& list, Func func) {
        Map map;
        BuildMap(map, &list, std::move(func));
        return map;
    }

    template <class T>
    static void Compact(std::vector<T>& list) {
        std::size_t next = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (IsNone(list[i])) continue;
            if (next != i) list[next] = std::move(list[i]);
            ++next;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(next), list.end());
    }

    template <class T>
    [[noreturn]] static void Resize(std::vector<T>&) {
        throw std::logic_error("KData.Resize is not implemented");
    }
    template <class T>
    [[noreturn]] static void Shuffle(std::vector<T>&) {
        throw std::logic_error("KData.Shuffle is not implemented");
    }

    KData() = delete;

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    template <class T>
    static bool IsNone(const T& v) {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) return v == nullptr;
        else if constexpr (IsOptional<T>::value) return !v.has_value();
        else if constexpr (requires { static_cast<bool>(v); v.Get(); }) return !v;  // engine::Ref
        else if constexpr (requires { v.get(); static_cast<bool>(v); }) return !v;  // smart pointers
        else return false;
    }
    template <class T>
    static const auto& Plain(const T& key) {
        if constexpr (IsOptional<T>::value) return *key;
        else return key;
    }
    template <class Item, class Func>
    static auto Pair(const Item& item, int index, Func& func) {
        if constexpr (std::is_invocable_v<Func&, const Item&, int>) {
            return func(item, index);
        } else {
            using R = std::invoke_result_t<Func&, const Item&>;
            if constexpr (requires(R r) { r.first; r.second; }) return func(item);
            else return std::pair<R, Item>(func(item), item);
        }
    }
    template <class K>
    static std::string Text(const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string>) return std::string(key);
        else if constexpr (requires(std::ostream& o) { o << key; }) {
            std::ostringstream s;
            s << key;
            return s.str();
        } else return "?";
    }
};

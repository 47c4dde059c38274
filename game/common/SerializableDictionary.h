#pragma once
// A dictionary kept as a list of key/value pairs, the form scenes and assets can store. Lookups
// go through a key-to-position map built from the list on first use after creation or loading
// (with duplicate keys in a loaded list the later position wins). Not for concurrent use.
//
// In content a dictionary field is written as {"list": [{"Key": k, "Value": v}, ...]}.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"

namespace hospital {

// Lets tools recognise every instantiation.
class SerializableDictionaryBase {};

template <class TKey, class TValue>
struct SerializableKeyValuePair {
    TKey Key{};
    TValue Value{};

    SerializableKeyValuePair() = default;
    SerializableKeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
    void SetValue(TValue value) { Value = std::move(value); }

    static void Reflect(engine::TypeBuilder<SerializableKeyValuePair>& t) {
        t.Field("Key", &SerializableKeyValuePair::Key).Field("Value", &SerializableKeyValuePair::Value);
    }
};

template <class TKey, class TValue>
class SerializableDictionary : public SerializableDictionaryBase {
public:
    using Pair = SerializableKeyValuePair<TKey, TValue>;
    using KeyValue = std::pair<TKey, TValue>;

    SerializableDictionary() = default;

    // The saved form needs no preparation.
    void OnBeforeSerialize() {}
    // The map is rebuilt from the loaded list on next use.
    void OnAfterDeserialize() { _keyPositions.reset(); }

    const std::map<TKey, std::uint32_t>& KeyPositions() const {
        if (!_keyPositions) {
            _keyPositions.emplace();
            for (std::size_t i = 0; i < list.size(); ++i) (*_keyPositions)[list[i].Key] = static_cast<std::uint32_t>(i);
        }
        return *_keyPositions;
    }

    // A missing key throws std::out_of_range.
    const TValue& operator[](const TKey& key) const {
        auto it = KeyPositions().find(key);
        if (it == KeyPositions().end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return list[it->second].Value;
    }
    // Sets the value of an existing key, or appends the pair.
    void Set(const TKey& key, TValue value) {
        auto& map = Positions();
        if (auto it = map.find(key); it != map.end()) {
            list[it->second].SetValue(std::move(value));
            return;
        }
        map[key] = static_cast<std::uint32_t>(list.size());
        list.emplace_back(key, std::move(value));
    }
    // An existing key throws std::invalid_argument and changes nothing.
    void Add(const TKey& key, TValue value) {
        auto& map = Positions();
        if (map.count(key)) throw std::invalid_argument("An element with the same key already exists in the dictionary.");
        map[key] = static_cast<std::uint32_t>(list.size());
        list.emplace_back(key, std::move(value));
    }
    void Add(const KeyValue& pair) { Add(pair.first, pair.second); }

    bool ContainsKey(const TKey& key) const { return KeyPositions().count(key) != 0; }
    // The value is not compared.
    bool Contains(const KeyValue& pair) const { return ContainsKey(pair.first); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = KeyPositions().find(key);
        if (it == KeyPositions().end()) {
            value = TValue{};
            return false;
        }
        value = list[it->second].Value;
        return true;
    }

    bool Remove(const TKey& key) {
        auto& map = Positions();
        auto it = map.find(key);
        if (it == map.end()) return false;
        const std::size_t p = it->second;
        map.erase(it);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(p));
        for (std::size_t i = p; i < list.size(); ++i) map[list[i].Key] = static_cast<std::uint32_t>(i);
        return true;
    }
    // The value is not compared.
    bool Remove(const KeyValue& pair) { return Remove(pair.first); }

    void Clear() {
        list.clear();
        _keyPositions.emplace();
    }

    int Count() const { return static_cast<int>(list.size()); }
    bool IsReadOnly() const { return false; }

    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        for (const auto& p : list) out.push_back(p.Key);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        for (const auto& p : list) out.push_back(p.Value);
        return out;
    }

    // Throws std::invalid_argument naming "arrayIndex" when fewer than Count places remain.
    void CopyTo(std::vector<KeyValue>& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<int>(array.size()) - arrayIndex < Count())
            throw std::invalid_argument("arrayIndex");
        for (std::size_t i = 0; i < list.size(); ++i)
            array[static_cast<std::size_t>(arrayIndex) + i] = KeyValue(list[i].Key, list[i].Value);
    }

    // The pairs in list order.
    std::vector<KeyValue> Pairs() const {
        std::vector<KeyValue> out;
        for (const auto& p : list) out.emplace_back(p.Key, p.Value);
        return out;
    }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    // The content; the only state that is stored.
    std::vector<Pair> list;

private:
    std::map<TKey, std::uint32_t>& Positions() {
        KeyPositions();
        return *_keyPositions;
    }

    mutable std::optional<std::map<TKey, std::uint32_t>> _keyPositions;
};

}  // namespace hospital

// Stored as {"list": [...]}; reading replaces the list and drops the map.
template <class TKey, class TValue>
struct engine::FieldCodec<hospital::SerializableDictionary<TKey, TValue>> {
    using Dict = hospital::SerializableDictionary<TKey, TValue>;
    using List = std::vector<typename Dict::Pair>;

    static bool Read(Dict& out, const Json& j, ReadContext& ctx) {
        if (!j.is_object() || !j.contains("list")) {
            ctx.Fail(std::string("expected an object with a \"list\" of pairs, found ") + JsonKindName(j));
            return false;
        }
        std::string field = ctx.field;
        ctx.field = field + ".list";
        List items;
        bool ok = FieldCodec<List>::Read(items, j["list"], ctx);
        ctx.field = field;
        if (!ok) return false;
        out.list = std::move(items);
        out.OnAfterDeserialize();
        return true;
    }
    static Json Write(const Dict& v, WriteContext& ctx) {
        Json o = Json::object();
        o["list"] = FieldCodec<List>::Write(v.list, ctx);
        return o;
    }
    static void Copy(Dict& dst, const Dict& src, CloneContext& ctx) {
        FieldCodec<List>::Copy(dst.list, src.list, ctx);
        dst.OnAfterDeserialize();
    }
};

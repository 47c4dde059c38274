#pragma once
// Typed readers of texts with fallbacks, list readers of separated texts, range checks,
// get-or-create and shuffles. The readers never fail: a text that does not parse gives the
// fallback. Numbers are read the same way whatever the process locale: decimal integers with an
// optional sign, floats in the "en-US" form (sign, digits, '.', exponent, no group separators);
// white space around the text is allowed.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Halvern::Util {

class CollectionExtensions {
public:
    // "true" or "false" in any case.
    static bool BoolValue(std::string_view o, bool fallback = false);
    static std::int8_t SbyteValue(std::string_view o, std::int8_t fallback = 0);
    static std::int16_t ShortValue(std::string_view o, std::int16_t fallback = 0);
    static std::int32_t IntValue(std::string_view o, std::int32_t fallback = 0);
    static std::int64_t LongValue(std::string_view o, std::int64_t fallback = 0);
    static std::uint8_t ByteValue(std::string_view o, std::uint8_t fallback = 0);
    static std::uint16_t UshortValue(std::string_view o, std::uint16_t fallback = 0);
    static std::uint32_t UintValue(std::string_view o, std::uint32_t fallback = 0);
    static std::uint64_t UlongValue(std::string_view o, std::uint64_t fallback = 0);
    static float FloatValue(std::string_view o, float fallback = 0);
    static double DoubleValue(std::string_view o, double fallback = 0);

    // Every part between separators, empty parts included. Empty list for an empty text, the text
    // "null", or a NUL separator.
    static std::vector<std::string> ToStringList(std::string_view s, char separator = ',');

    // Each part that is not empty and not "null", converted, in order.
    template <class F>
    static auto ToList(std::string_view s, F&& onConvert, char separator = ',') {
        using R = std::decay_t<decltype(onConvert(std::string_view{}))>;
        std::vector<R> out;
        for (const auto& part : ToStringList(s, separator))
            if (!part.empty() && part != "null") out.push_back(onConvert(std::string_view(part)));
        return out;
    }

    static std::vector<bool> ToBoolList(std::string_view s, char separator = ',');
    static std::vector<float> ToFloatList(std::string_view s, char separator = ',');
    static std::vector<double> ToDoubleList(std::string_view s, char separator = ',');
    static std::vector<std::int8_t> ToSbyteList(std::string_view s, char separator = ',');
    static std::vector<std::int16_t> ToShortList(std::string_view s, char separator = ',');
    static std::vector<std::int32_t> ToIntList(std::string_view s, char separator = ',');
    static std::vector<std::int64_t> ToLongList(std::string_view s, char separator = ',');
    static std::vector<std::uint8_t> ToByteList(std::string_view s, char separator = ',');
    static std::vector<std::uint16_t> ToUshortList(std::string_view s, char separator = ',');
    static std::vector<std::uint32_t> ToUintList(std::string_view s, char separator = ',');
    static std::vector<std::uint64_t> ToUlongList(std::string_view s, char separator = ',');

    // True for empty text and the exact text "null".
    static bool IsNullOrEmpty(std::string_view s) { return s.empty() || s == "null"; }
    template <class C>
        requires requires(const C& c) { c.size(); }
    static bool IsNullOrEmpty(const C* collection) {
        return !collection || collection->size() < 1;
    }

    template <class C>
    static bool IsWithinRange(const C* list, long long index) {
        return list && index >= 0 && index < static_cast<long long>(list->size());
    }
    // False for a missing list.
    template <class C>
    static bool IsOutOfRange(const C* list, long long index) {
        return list && (index < 0 || index >= static_cast<long long>(list->size()));
    }
    template <class T>
    static bool TryGetValue(const std::vector<T>* list, long long index, T& value) {
        if (!IsWithinRange(list, index)) {
            value = T{};
            return false;
        }
        value = (*list)[static_cast<std::size_t>(index)];
        return true;
    }

    template <class M, class K>
    static typename M::mapped_type& GetOrNew(M& dictionary, const K& key) {
        return dictionary.try_emplace(key).first->second;
    }
    // The vector under key whatever its length; a new one of `length` items when absent.
    template <class M, class K>
    static typename M::mapped_type& GetOrNewArray(M& dictionary, const K& key, std::size_t length) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) it = dictionary.emplace(key, typename M::mapped_type(length)).first;
        return it->second;
    }

    // Both are unbiased Fisher-Yates shuffles drawing from engine::Random. With a seed the order
    // repeats; without one the seed comes from the clock. The generator's state is restored
    // afterwards, so draws made after the call are the ones they would have been without it.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<int> seed = std::nullopt) {
        ShuffleIndices(list.size(), seed, [&list](std::size_t a, std::size_t b) { std::swap(list[a], list[b]); });
    }
    template <class T>
    static void FisherYatesShuffle(std::vector<T>& list, std::optional<int> seed = std::nullopt) {
        ShuffleIndices(list.size(), seed, [&list](std::size_t a, std::size_t b) { std::swap(list[a], list[b]); });
    }
    static void ShuffleIntArray(std::vector<int>& list) { Shuffle(list); }
    static void ShuffleIntList(std::vector<int>& list) { Shuffle(list); }
    static void ShuffleStringList(std::vector<std::string>& list) { Shuffle(list); }
    template <class T>
    static void ShuffleArray(std::vector<T>& list) { Shuffle(list); }
    template <class T>
    static void ShuffleList(std::vector<T>& list) { Shuffle(list); }
    template <class T>
    static void ShffleTArray(std::vector<T>& list) { Shuffle(list); }
    template <class T>
    static void ShuffleTList(std::vector<T>& list) { Shuffle(list); }

    CollectionExtensions() = delete;

private:
    template <class Swap>
    static void ShuffleIndices(std::size_t count, std::optional<int> seed, Swap&& swap);
    // The low 32 bits of the current UTC time in 100 ns ticks.
    static int ClockSeed();
};

template <class Swap>
void CollectionExtensions::ShuffleIndices(std::size_t count, std::optional<int> seed, Swap&& swap) {
    if (count < 2) return;
    const engine::Random::State saved = engine::Random::GetState();
    engine::Random::InitState(seed ? *seed : ClockSeed());
    for (std::size_t n = count; n >= 2; --n) {
        auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)));
        if (k != n - 1) swap(k, n - 1);
    }
    engine::Random::SetState(saved);
}

}  // namespace Halvern::Util

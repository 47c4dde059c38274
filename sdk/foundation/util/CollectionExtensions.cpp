/*
 * Turns loosely formatted text into typed values and lists, and takes shuffle seeds from the
 * clock. The scalar readers leave parsing to TextReading and choose between its result and the
 * caller's fallback. The list readers stack on top of them: ToStringList splits, ToList drops
 * empty and "null" parts, and the matching scalar reader converts what is left. Apart from the
 * clock read in ClockSeed, the functions here keep and share no state.
 */
#include "sdk/foundation/util/CollectionExtensions.h"

#include <charconv>
#include <chrono>
#include <limits>

#include "engine/core/Format.h"
#include "engine/io/Clock.h"
#include "sdk/foundation/util/TextReading.h"

namespace Halvern::Util {

namespace {

// T is deduced from the fallback, so each public reader parses into exactly the width it returns.
// Whatever a failed parse left in v is discarded.
template <class T>
T ReadInteger(std::string_view o, T fallback) {
    T v{};
    return TextReading::Integer(o, v) ? v : fallback;
}

// Parts that are dropped and parts that fail to parse differ: "1,x,,3" read as integers gives 1,
// 0, 3, because "x" becomes the default 0 while the empty part vanishes. An index in the result
// therefore need not match the position in the text.
template <class T, class F>
std::vector<T> TypedList(std::string_view s, char separator, F read) {
    // The cast fixes the lambda's return type, from which ToList deduces the element type of its
    // vector.
    return CollectionExtensions::ToList(s, [&](std::string_view part) { return static_cast<T>(read(part)); }, separator);
}

}  // namespace

// Only the two words count, after trimming: " TRUE " gives true, while "1" and "yes" give the
// fallback, even when that is true.
bool CollectionExtensions::BoolValue(std::string_view o, bool fallback) {
    std::string_view t = TextReading::Trim(o);
    if (TextReading::EqualsIgnoreCase(t, "true")) return true;
    if (TextReading::EqualsIgnoreCase(t, "false")) return false;
    return fallback;
}

std::int8_t CollectionExtensions::SbyteValue(std::string_view o, std::int8_t f) { return ReadInteger(o, f); }
std::int16_t CollectionExtensions::ShortValue(std::string_view o, std::int16_t f) { return ReadInteger(o, f); }
std::int32_t CollectionExtensions::IntValue(std::string_view o, std::int32_t f) { return ReadInteger(o, f); }
std::int64_t CollectionExtensions::LongValue(std::string_view o, std::int64_t f) { return ReadInteger(o, f); }
std::uint8_t CollectionExtensions::ByteValue(std::string_view o, std::uint8_t f) { return ReadInteger(o, f); }
std::uint16_t CollectionExtensions::UshortValue(std::string_view o, std::uint16_t f) { return ReadInteger(o, f); }
std::uint32_t CollectionExtensions::UintValue(std::string_view o, std::uint32_t f) { return ReadInteger(o, f); }
std::uint64_t CollectionExtensions::UlongValue(std::string_view o, std::uint64_t f) { return ReadInteger(o, f); }

float CollectionExtensions::FloatValue(std::string_view o, float fallback) {
    float v = 0;
    return TextReading::Float(o, v) ? v : fallback;
}

double CollectionExtensions::DoubleValue(std::string_view o, double fallback) {
    double v = 0;
    return TextReading::Double(o, v) ? v : fallback;
}

std::vector<std::string> CollectionExtensions::ToStringList(std::string_view s, char separator) {
    std::vector<std::string> out;
    // Without this test an empty text would come out as one empty part instead of no parts.
    if (IsNullOrEmpty(s) || separator == '\0') return out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = s.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is always added, even when empty: "a,,b," gives
            // "a", "", "b", "". With the separator at the very end, start equals the text's
            // length, which substr accepts.
            out.emplace_back(s.substr(start));
            break;
        }
        out.emplace_back(s.substr(start, at - start));
        start = at + 1;
    }
    return out;
}

// The lambdas here and below exist because a plain function pointer would lose the default
// fallback argument. The "null" test in ToList is exact and comes before trimming, so "true, null"
// gives true, false: the second part is " null" and is converted, not dropped.
std::vector<bool> CollectionExtensions::ToBoolList(std::string_view s, char sep) {
    return TypedList<bool>(s, sep, [](std::string_view p) { return BoolValue(p); });
}
std::vector<float> CollectionExtensions::ToFloatList(std::string_view s, char sep) {
    return TypedList<float>(s, sep, [](std::string_view p) { return FloatValue(p); });
}
std::vector<double> CollectionExtensions::ToDoubleList(std::string_view s, char sep) {
    return TypedList<double>(s, sep, [](std::string_view p) { return DoubleValue(p); });
}
std::vector<std::int8_t> CollectionExtensions::ToSbyteList(std::string_view s, char sep) {
    return TypedList<std::int8_t>(s, sep, [](std::string_view p) { return SbyteValue(p); });
}
std::vector<std::int16_t> CollectionExtensions::ToShortList(std::string_view s, char sep) {
    return TypedList<std::int16_t>(s, sep, [](std::string_view p) { return ShortValue(p); });
}
// Bad entries become 0 and cannot be told from a real 0. A caller that needs the difference can
// pass ToList a reader with its own fallback, such as IntValue(p, -1).
std::vector<std::int32_t> CollectionExtensions::ToIntList(std::string_view s, char sep) {
    return TypedList<std::int32_t>(s, sep, [](std::string_view p) { return IntValue(p); });
}
std::vector<std::int64_t> CollectionExtensions::ToLongList(std::string_view s, char sep) {
    return TypedList<std::int64_t>(s, sep, [](std::string_view p) { return LongValue(p); });
}
std::vector<std::uint8_t> CollectionExtensions::ToByteList(std::string_view s, char sep) {
    return TypedList<std::uint8_t>(s, sep, [](std::string_view p) { return ByteValue(p); });
}
std::vector<std::uint16_t> CollectionExtensions::ToUshortList(std::string_view s, char sep) {
    return TypedList<std::uint16_t>(s, sep, [](std::string_view p) { return UshortValue(p); });
}
std::vector<std::uint32_t> CollectionExtensions::ToUintList(std::string_view s, char sep) {
    return TypedList<std::uint32_t>(s, sep, [](std::string_view p) { return UintValue(p); });
}
std::vector<std::uint64_t> CollectionExtensions::ToUlongList(std::string_view s, char sep) {
    return TypedList<std::uint64_t>(s, sep, [](std::string_view p) { return UlongValue(p); });
}

// Only the low 32 bits survive, so the seed runs through its whole range in about 429 seconds and
// then starts again. Two calls that read the same tick get the same seed, and lists of equal
// length are then shuffled into the same order.
int CollectionExtensions::ClockSeed() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Ticks count from 0001-01-01, as the seed has always been taken.
    constexpr std::int64_t kTicksToUnixEpoch = 621'355'968'000'000'000LL;
    auto since = std::chrono::duration_cast<Ticks>(engine::Clock::Get()->Now().time_since_epoch()).count();
    // Going through unsigned types makes dropping the high bits well defined; the resulting int
    // may be negative.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(since + kTicksToUnixEpoch)));
}

}  // namespace Halvern::Util

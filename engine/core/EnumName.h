/*
 * Converts between enumeration values and text by a linear search through a table of pairs
 * supplied for each type. Both directions choose their path at compile time from the table's
 * defined flag, so a type without a table still compiles: its values print as decimal numbers and
 * parsing fails.
 */
#pragma once
// Names for enumerations whose member names travel as text (placements, layers of content).
// Specialise EnumTable<E> with ENGINE_ENUM_NAMES; EnumName and EnumParse then work for E.
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
struct EnumTable {
    static constexpr bool defined = false;
};

template <class E>
std::string EnumName(E value) {
    if constexpr (EnumTable<E>::defined) {
        for (auto& [v, n] : EnumTable<E>::entries)
            if (v == value) return n;
    }
    // Also reached by a value that its table does not list. EnumParse compares names only, so it
    // does not convert such a number back.
    return std::to_string(static_cast<long long>(value));
}

template <class E>
bool EnumParse(std::string_view text, E& out, bool ignoreCase = false) {
    if constexpr (EnumTable<E>::defined) {
        auto eq = [ignoreCase](std::string_view a, std::string_view b) {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i) {
                char x = a[i], y = b[i];
                if (ignoreCase) {
                    // Folds ASCII letters only, whatever the locale; other bytes must match
                    // exactly.
                    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
                    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
                }
                if (x != y) return false;
            }
            return true;
        };
        for (auto& [v, n] : EnumTable<E>::entries) {
            // The first match wins, and out stays untouched when nothing matches.
            if (eq(n, text)) {
                out = v;
                return true;
            }
        }
    }
    return false;
}

}  // namespace engine

// Usage (at namespace scope): ENGINE_ENUM_NAMES(my::Kind, {my::Kind::A, "A"}, {my::Kind::B, "B"})
#define ENGINE_ENUM_NAMES(E, ...)                                                         \
    template <>                                                                           \
    struct engine::EnumTable<E> {                                                         \
        static constexpr bool defined = true;                                             \
        static constexpr std::pair<E, const char*> entries[] = {__VA_ARGS__};             \
    };

#pragma once
// The number forms every reader of table and remote texts accepts, whatever the process locale:
// white space (tab, line feed, vertical tab, form feed, carriage return, blank) around the text;
// integers as an optional sign and decimal digits within the type's range; floats as an optional
// sign, digits with an optional '.', and an optional exponent (no group separators, no "NaN").
#include <charconv>
#include <limits>
#include <string_view>
#include <type_traits>

namespace Halvern::Util {

class TextReading {
public:
    static std::string_view Trim(std::string_view s);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    template <class T>
    static bool Integer(std::string_view text, T& out) {
        static_assert(std::is_integral_v<T>);
        std::string_view t = Trim(text);
        bool negative = false;
        if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
            negative = t.front() == '-';
            t.remove_prefix(1);
        }
        if (t.empty()) return false;
        for (char c : t)
            if (c < '0' || c > '9') return false;
        if constexpr (std::is_signed_v<T>) {
            // Read with the sign so that the type's smallest value fits.
            std::string_view digits = t;
            long long wide = 0;
            unsigned long long mag = 0;
            auto r = std::from_chars(digits.data(), digits.data() + digits.size(), mag);
            if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return false;
            constexpr unsigned long long maxPos = static_cast<unsigned long long>(std::numeric_limits<T>::max());
            if (negative) {
                if (mag > maxPos + 1) return false;
                wide = mag == maxPos + 1 ? static_cast<long long>(std::numeric_limits<T>::min())
                                         : -static_cast<long long>(mag);
            } else {
                if (mag > maxPos) return false;
                wide = static_cast<long long>(mag);
            }
            out = static_cast<T>(wide);
            return true;
        } else {
            unsigned long long mag = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), mag);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
            if (mag > static_cast<unsigned long long>(std::numeric_limits<T>::max())) return false;
            if (negative && mag != 0) return false;
            out = static_cast<T>(mag);
            return true;
        }
    }

    static bool Float(std::string_view text, float& out);
    static bool Double(std::string_view text, double& out);

    // Whether the trimmed text has the float form above.
    static bool IsFloatForm(std::string_view trimmed);

    TextReading() = delete;
};

}  // namespace Halvern::Util

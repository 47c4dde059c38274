/*
 * Trims and compares ASCII text and reads floating-point numbers in one fixed form, independent of
 * the locale. Float and Double trim first, then let IsFloatForm decide whether the engine parser
 * sees the text at all.
 */
#include "sdk/foundation/util/TextReading.h"

#include "engine/core/Format.h"

namespace Halvern::Util {

namespace {
// The range '\t' to '\r' covers codes 9 to 13.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string_view TextReading::Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool TextReading::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds only A to Z; other bytes must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool TextReading::IsFloatForm(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "." and "-" do not.
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++exp;
        // An exponent mark needs digits, so "1e" and "1e+" fail.
        if (exp == 0) return false;
    }
    return i == t.size();
}

bool TextReading::Float(std::string_view text, float& out) {
    std::string_view t = Trim(text);
    // Refuses words such as "NaN" before parsing and leaves out unchanged.
    if (!IsFloatForm(t)) return false;
    return engine::Format::TryParseFloat(t, out);
}

bool TextReading::Double(std::string_view text, double& out) {
    std::string_view t = Trim(text);
    if (!IsFloatForm(t)) return false;
    return engine::Format::TryParseDouble(t, out);
}

}  // namespace Halvern::Util

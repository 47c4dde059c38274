/*
 * Puts a number into the first {0...} placeholder of a pattern. Format finds the placeholder and
 * keeps the text around it; Custom reads the digit rules after the colon, formats the magnitude,
 * then trims, pads and signs it. A pattern without a usable placeholder comes back unchanged.
 */
#include "corelib/widgets/NumberPattern.h"

#include <cmath>

#include "engine/core/Format.h"

namespace nx::corelib {

namespace {

std::string Custom(const std::string& spec, double value) {
    const auto dot = spec.find('.');
    const std::string intPart = spec.substr(0, dot);
    const std::string decPart = dot == std::string::npos ? std::string() : spec.substr(dot + 1);
    const bool grouping = intPart.find(',') != std::string::npos;
    int minInt = 0, maxDec = 0, minDec = 0;
    for (char c : intPart) minInt += c == '0';
    for (char c : decPart) {
        if (c == '0' || c == '#') ++maxDec;
        // The last '0' sets the required decimals, whatever stands before it: "0#" needs 1 and
        // "#0" needs 2.
        if (c == '0') minDec = maxDec;
    }
    const double magnitude = std::fabs(value);
    std::string text = grouping ? engine::Format::Number(magnitude, maxDec) : engine::Format::Fixed(magnitude, maxDec);
    auto point = text.find('.');
    // Drop zeros beyond the required decimals: with "0.0##", 2.500 becomes 2.5; with "0.##", 2.00
    // loses its point too.
    if (point != std::string::npos) {
        std::size_t keep = text.size();
        while (keep > point + 1 + static_cast<std::size_t>(minDec) && text[keep - 1] == '0') --keep;
        text.resize(keep);
        if (text.back() == '.') text.pop_back();
    }
    point = text.find('.');
    std::string whole = text.substr(0, point);
    const std::string frac = point == std::string::npos ? std::string() : text.substr(point);
    if (whole == "0" && minInt == 0) whole.clear();
    while (static_cast<int>(whole.size()) < minInt) whole.insert(whole.begin(), '0');
    std::string out = whole + frac;
    // A value that rounds to zero gets no minus sign: -0.001 with "0.00" gives 0.00.
    const bool zero = out.find_first_not_of("0.,") == std::string::npos;
    if (value < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

}  // namespace

std::string NumberPattern::Format(const std::string& pattern, double value) {
    const auto open = pattern.find("{0");
    const auto close = open == std::string::npos ? std::string::npos : pattern.find('}', open);
    if (close == std::string::npos) return pattern;
    const std::string inside = pattern.substr(open + 2, close - open - 2);
    std::string number;
    if (inside.empty()) number = engine::Format::Double(value);
    else if (inside[0] == ':') number = Custom(inside.substr(1), value);
    else return pattern;
    return pattern.substr(0, open) + number + pattern.substr(close + 1);
}

}  // namespace nx::corelib

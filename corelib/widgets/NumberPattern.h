#pragma once
// Number text from a composite pattern such as "{0:#,###.##}" or "Lv {0:0}": text around one
// "{0...}" placeholder whose custom number pattern uses '#' (optional digit), '0' (required
// digit), ',' (thousands grouping) and '.' (decimals). "{0}" alone gives the shortest text.
// Culture-invariant; like the platform's custom formats, 0 with "#,###.##" gives "".
#include <string>

namespace nx::corelib {

class NumberPattern {
public:
    static std::string Format(const std::string& pattern, double value);
    NumberPattern() = delete;
};

}  // namespace nx::corelib

#pragma once
// The lexical pieces the fast JSON readers share: strings and numbers read in place. Each returns
// false on anything nlohmann would not read the same way, and the reader gives up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::json_scan {

// A number as nlohmann stores it: positive integers unsigned, negative ones signed, the rest double.
struct Number {
    enum class Kind : std::uint8_t { Unsigned, Signed, Float } kind = Kind::Unsigned;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double d = 0;
};

// p is at the opening quote; on success it is past the closing one. `out` views the text when
// the string has no escapes, else `buffer`, which is cleared first.
bool ReadString(const char*& p, const char* end, std::string_view& out, std::string& buffer);

// p is at the number's first byte; on success it is past the last one.
bool ReadNumber(const char*& p, const char* end, Number& out);

}  // namespace engine::json_scan

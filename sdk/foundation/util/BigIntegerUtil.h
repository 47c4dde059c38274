#pragma once
// Big integers written short with a unit letter, each letter a factor of 1000: A is 10^3, Z is
// 10^78, AA is 10^81 (bijective base 26). Three significant digits are kept and the rest dropped,
// not rounded: 1234 -> "1.23A", 12345 -> "12.3A", 123456 -> "123A", -1234 -> "-1.23A".
#include <gmpxx.h>

#include <string>
#include <string_view>

namespace Halvern::Util {

class BigIntegerUtil {
public:
    static constexpr char ALPHABET_START_CHAR = 'A';
    static constexpr int ALPHABET_COUNT = 26;

    static std::string ToUnitString(const mpz_class& value);

    // Reads what ToUnitString writes: "1.23A" -> 1230, "-12.3B" -> -12300000. The number part
    // holds at most three digits ("1234" is refused). A text without a unit letter gives its digits
    // without the point ("999" -> 999, "1.23" -> 123). Empty text gives 0; a text of any other
    // form logs a warning and gives 0.
    static mpz_class ParseFromUnitString(std::string_view str);

    BigIntegerUtil() = delete;
};

}  // namespace Halvern::Util

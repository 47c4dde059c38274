#include "sdk/foundation/util/BigIntegerUtil.h"

#include "engine/core/Log.h"

namespace Halvern::Util {

namespace {

std::string UnitWord(std::size_t index) {
    std::string word;
    while (index > 0) {
        --index;
        word.insert(word.begin(), static_cast<char>(BigIntegerUtil::ALPHABET_START_CHAR + index % BigIntegerUtil::ALPHABET_COUNT));
        index /= BigIntegerUtil::ALPHABET_COUNT;
    }
    return word;
}

mpz_class NotUnitString(std::string_view str) {
    engine::Log::Warning("[ParseFromDigitString] Is Not Unit String!\n\nValue: " + std::string(str));
    return 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUnitLetter(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::string BigIntegerUtil::ToUnitString(const mpz_class& value) {
    // The sign stays out of the digit count, so a negative value gets the unit of its magnitude.
    if (value < 0) return "-" + ToUnitString(-value);
    std::string s = value.get_str();
    if (s.size() < 4) return s;
    std::size_t unitIndex = (s.size() - 1) / 3;
    std::size_t lead = s.size() - 3 * unitIndex;
    std::string unit = UnitWord(unitIndex);
    if (lead == 3) return s.substr(0, 3) + unit;
    if (lead == 2) return s.substr(0, 2) + "." + s.substr(2, 1) + unit;
    return s.substr(0, 1) + "." + s.substr(1, 2) + unit;
}

mpz_class BigIntegerUtil::ParseFromUnitString(std::string_view str) {
    if (str.empty()) return 0;
    std::string_view body = str;
    bool negative = false;
    if (body.front() == '-') {
        negative = true;
        body.remove_prefix(1);
        if (body.empty()) return NotUnitString(str);
    }
    // The number part: at most three digits, the point only counting the decimals among them.
    std::string digits;
    int decimals = 0;
    bool point = false;
    std::size_t letter = 0;
    for (; letter < body.size() && !IsUnitLetter(body[letter]); ++letter) {
        const char c = body[letter];
        if (c == '.' && !point) {
            point = true;
        } else if (IsDigit(c) && digits.size() < 3) {
            digits += c;
            if (point) ++decimals;
        } else {
            return NotUnitString(str);  // another character, or a fourth digit
        }
    }
    if (letter == 0 && !body.empty()) return NotUnitString(str);  // a letter first
    std::size_t n = 0;
    for (std::size_t i = letter; i < body.size(); ++i) {
        if (!IsUnitLetter(body[i])) return NotUnitString(str);
        n = n * ALPHABET_COUNT + static_cast<std::size_t>(body[i] - ALPHABET_START_CHAR + 1);
        // Far beyond any count of coins; the zeros alone would take a megabyte.
        if (n > 100000) return NotUnitString(str);
    }
    if (n > 0) {
        digits.append(static_cast<std::size_t>(3 - decimals), '0');
        for (std::size_t k = 1; k < n; ++k) digits += "000";
    }
    mpz_class result;
    if (digits.empty() || result.set_str(digits, 10) != 0) {
        engine::Log::Warning("[ParseFromDigitString] Failed to Parse!\n\nValue: " + std::string(str));
        return 0;
    }
    return negative ? mpz_class(-result) : result;
}

}  // namespace Halvern::Util

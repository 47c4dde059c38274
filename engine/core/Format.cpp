/*
 * Turns numbers and UTC times into text and back, using to_chars and from_chars for numbers
 * because these ignore the locale. Number adds grouping to the output of Fixed, both time writers
 * take their parts from ToCivil, and the number parsers share StripPlus. Each parser clears its
 * result first and sets it again only after the whole text has been accepted, so a failure leaves
 * zero or the epoch. Nothing is kept between calls.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace engine {
namespace {

template <class T>
std::string Shortest(T value) {
    // Handled first because to_chars would spell these values "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

// from_chars takes no '+' and would read "+-1"; strip one '+' only when a digit or '.' follows.
bool StripPlus(std::string_view& text) {
    if (text.empty()) return false;
    if (text.front() == '+') {
        text.remove_prefix(1);
        // Refuses a lone "+" and a second sign. Other text passes, so "+inf" still reaches
        // from_chars and parses.
        if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    }
    return true;
}

template <class T>
bool ParseReal(std::string_view text, T& result) {
    result = 0;
    if (!StripPlus(text)) return false;
    T value{};
    auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars stops quietly at the first character it cannot use, so the end must be checked:
    // "1.5x" would otherwise read as 1.5.
    if (error != std::errc() || ptr != text.data() + text.size()) return false;
    result = value;
    return true;
}

// Reads exactly count digits starting at at, with no sign or space allowed; out changes only on
// success. Callers ask for at most four digits, so value cannot overflow.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

struct Civil {
    int year, month, day, hour, minute, second;
    std::int64_t ticks;  // 100 ns within the second
};

Civil ToCivil(Format::TimePoint time) {
    using namespace std::chrono;
    auto ticks = time.time_since_epoch();
    // floor, not a truncating cast, keeps times before 1970 right: one tick before the epoch falls
    // on 1969-12-31 with 23:59:59 and 9999999 ticks, where truncation would give the wrong day and
    // a negative remainder.
    auto days = floor<std::chrono::days>(ticks);
    year_month_day ymd{sys_days{days}};
    auto inDay = ticks - days;
    auto secs = floor<seconds>(inDay);
    hh_mm_ss<seconds> hms{secs};
    return Civil{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(hms.hours().count()),
                 static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()),
                 (inDay - secs).count()};
}

}  // namespace

std::string Format::Float(float value) { return Shortest(value); }
std::string Format::Double(double value) { return Shortest(value); }

std::string Format::Int(std::int64_t value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Format::Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return Shortest(value);
    if (decimals < 0) decimals = 0;
    // Bounds the text for the buffer below: a sign, 309 integer digits, a point, 99 decimals and
    // 25 extra digits make 435 characters.
    if (decimals > 99) decimals = 99;
    // to_chars rounds a tie to even. A tie shows as a 5 and then only zeros in the digits that follow;
    // 25 extra digits are more than enough, as neighbouring doubles differ much sooner.
    constexpr int kExtra = 25;
    // Large enough for any double in fixed notation (309 integer digits) plus the decimals.
    char buffer[512];
    auto wide = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals + kExtra);
    std::string text(buffer, wide.ptr);
    // Index of the first digit to drop. 0.125 with two decimals gives "0.125000...", so keep is 4
    // and text[4] is the 5; only zeros follow, so it is a tie and "0.12" becomes "0.13".
    const std::size_t keep = text.size() - kExtra;
    const bool tie = text[keep] == '5' && text.find_first_not_of('0', keep + 1) == std::string::npos;
    if (!tie) {
        // Away from a tie, to_chars already rounds to the nearest value.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
        return std::string(buffer, result.ptr);
    }
    // Away from zero: cut, then add one in the last kept place.
    text.resize(decimals == 0 ? keep - 1 : keep);
    std::size_t i = text.size();
    // Carries leftwards from the last digit: a 9 turns to 0 and the carry moves on. For 99.5 with
    // no decimals, "99" becomes "00", the start is reached and a 1 is inserted, giving "100". A
    // minus sign stops the walk likewise, so -9.5 gives "-10".
    for (;;) {
        if (i == 0 || text[i - 1] == '-') {
            text.insert(i, 1, '1');
            break;
        }
        char& c = text[--i];
        if (c == '.') continue;
        if (c == '9') {
            c = '0';
            continue;
        }
        ++c;
        break;
    }
    return text;
}

std::string Format::Number(double value, int decimals) {
    std::string fixed = Fixed(value, decimals);
    // Without this the grouping below would put commas into "Infinity".
    if (!std::isfinite(value)) return fixed;
    std::size_t start = fixed[0] == '-' ? 1 : 0;
    std::size_t end = fixed.find('.');
    if (end == std::string::npos) end = fixed.size();
    std::string out(fixed, 0, start);
    for (std::size_t i = start; i < end; ++i) {
        // A comma goes in where the integer digits left are a multiple of three: "1234567" gets
        // one before the 2 and one before the 5. The first test prevents a leading comma in
        // "123456".
        if (i > start && (end - i) % 3 == 0) out += ',';
        out += fixed[i];
    }
    out.append(fixed, end, std::string::npos);
    return out;
}

bool Format::TryParseInt(std::string_view text, int& result) {
    result = 0;
    if (!StripPlus(text)) return false;
    int value = 0;
    auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Overflow is reported through error, so "2147483648" fails and does not wrap.
    if (error != std::errc() || ptr != text.data() + text.size()) return false;
    result = value;
    return true;
}

bool Format::TryParseFloat(std::string_view text, float& result) { return ParseReal(text, result); }
bool Format::TryParseDouble(std::string_view text, double& result) { return ParseReal(text, result); }

std::string Format::IsoUtcOf(TimePoint time) {
    Civil c = ToCivil(time);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return buffer;
}

std::string Format::IsoRoundTripOf(TimePoint time) {
    Civil c = ToCivil(time);
    char buffer[56];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", c.year, c.month, c.day, c.hour,
                  c.minute, c.second, static_cast<long long>(c.ticks));
    return buffer;
}

bool Format::TryParseIsoDate(std::string_view text, TimePoint& result) {
    using namespace std::chrono;
    result = TimePoint{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t ticks = 0;
    // The order matters: the length test runs before text[4] and text[7] are read.
    if (!Digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day)) {
        return false;
    }
    std::size_t at = 10;
    if (at < text.size() && text[at] == 'T') {
        if (!Digits(text, at + 1, 2, hour) || at + 3 >= text.size() || text[at + 3] != ':' ||
            !Digits(text, at + 4, 2, minute)) {
            return false;
        }
        at += 6;
        if (at < text.size() && text[at] == ':') {
            if (!Digits(text, at + 1, 2, second)) return false;
            at += 3;
            if (at < text.size() && text[at] == '.') {
                ++at;
                std::size_t digits = 0;
                while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                    // Digits after the seventh are counted and skipped, so a long fraction cannot
                    // overflow ticks.
                    if (digits < 7) ticks = ticks * 10 + (text[at] - '0');
                    ++digits;
                    ++at;
                }
                if (digits == 0) return false;
                // Scales a short fraction to ticks: ".5" leaves 5 after one digit, and six more
                // factors of ten make 5000000.
                for (std::size_t d = digits; d < 7; ++d) ticks *= 10;
            }
        }
    }
    int offsetMinutes = 0;
    if (at < text.size()) {
        char zone = text[at];
        if (zone == 'Z' && at + 1 == text.size()) {
            ++at;
        } else if ((zone == '+' || zone == '-') && at + 6 == text.size() && text[at + 3] == ':') {
            int oh = 0, om = 0;
            if (!Digits(text, at + 1, 2, oh) || !Digits(text, at + 4, 2, om) || oh > 23 || om > 59) return false;
            offsetMinutes = (zone == '+' ? 1 : -1) * (oh * 60 + om);
            at += 6;
        } else {
            return false;
        }
    }
    if (at != text.size()) return false;
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    // Digits checks form only, so values such as February 30, hour 24 or second 60 are refused
    // here.
    if (year < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59) return false;
    // The offset is subtracted to reach UTC. 01:30+02:00 gives one hour and -90 minutes, which is
    // 23:30 on the day before.
    result = TimePoint{duration_cast<Ticks>(sys_days{ymd}.time_since_epoch()) + hours{hour} +
                       minutes{minute - offsetMinutes} + seconds{second} + Ticks{ticks}};
    return true;
}

}  // namespace engine

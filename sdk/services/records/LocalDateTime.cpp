/*
 * Builds, writes and parses a local time kept as a UTC instant plus an offset. Both Now forms end
 * in FromUtc, which looks the offset up once; afterwards the writers work from Wall(), the instant
 * shifted by that stored offset, so a later time-zone change does not alter a value's text.
 * TryParseRoundTrip goes the other way and subtracts the offset from the wall time it read. Ticks
 * are cut to days and seconds with floor, which keeps dates before 1970 right.
 */
#include "sdk/services/records/LocalDateTime.h"

#include <time.h>

#include <cstdio>

#include "engine/core/Format.h"
#include "engine/io/Clock.h"

namespace Halvern::Core {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Accepts ASCII digits only, no sign or space, and checks the length before reading. After a
// failure out may hold part of a number.
bool Digits(std::string_view s, std::size_t pos, std::size_t count, int& out) {
    if (pos + count > s.size()) return false;
    out = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

LocalDateTime LocalDateTime::Now() { return Now(*engine::Clock::Get()); }

LocalDateTime LocalDateTime::Now(const engine::Clock& clock) { return FromUtc(clock.Now()); }

LocalDateTime LocalDateTime::FromUtc(std::chrono::system_clock::time_point utc) {
    return {std::chrono::floor<Ticks>(utc), LocalOffsetSeconds(std::chrono::floor<Ticks>(utc))};
}

int LocalDateTime::LocalOffsetSeconds(TimePoint utc) {
    const auto secs = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
    time_t t = static_cast<time_t>(secs);
    struct tm local {};
    // An instant the C library cannot convert gets offset 0, that is, its local time equals UTC.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

bool LocalDateTime::IsMinValue() const { return *this == LocalDateTime(); }

sys_days LocalDateTime::Date() const { return std::chrono::floor<days>(Wall()); }

std::string LocalDateTime::ToRoundTrip() const {
    const TimePoint wall = Wall();
    // The date must come from floor: truncation toward zero would put 1969-12-31 12:00 on
    // 1970-01-01.
    const sys_days day = std::chrono::floor<days>(wall);
    const std::chrono::year_month_day ymd(day);
    const std::chrono::hh_mm_ss hms(std::chrono::floor<Ticks>(wall - day));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()), static_cast<long long>(hms.subseconds().count()));
    // The sign is written apart, so hours and minutes come from the absolute value: -12600 s
    // becomes 12600, 3 h and 30 min, "-03:30".
    const int off = _offsetSeconds < 0 ? -_offsetSeconds : _offsetSeconds;
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", _offsetSeconds < 0 ? '-' : '+', off / 3600, (off / 60) % 60);
    return std::string(buf) + zone;
}

std::string LocalDateTime::ToGeneralEnUs() const {
    const TimePoint wall = Wall();
    const sys_days day = std::chrono::floor<days>(wall);
    const std::chrono::year_month_day ymd(day);
    const std::chrono::hh_mm_ss hms(std::chrono::floor<std::chrono::seconds>(wall - day));
    const int h = static_cast<int>(hms.hours().count());
    char buf[64];
    // Hours 0 and 12 both print as 12 and are told apart by AM and PM; hour 14 prints as 2 PM.
    std::snprintf(buf, sizeof buf, "%u/%u/%04d %d:%02d:%02d %s", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), h % 12 == 0 ? 12 : h % 12,
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()), h < 12 ? "AM" : "PM");
    return buf;
}

bool LocalDateTime::TryParseRoundTrip(std::string_view text, LocalDateTime& result) {
    // Set first so that each early return leaves the minimum value.
    result = {};
    const std::size_t t = text.find('T');
    if (t == std::string_view::npos) return false;
    std::string_view wall = text;
    int offset = 0;
    bool hasOffset = false;
    if (!text.empty() && text.back() == 'Z') {
        wall = text.substr(0, text.size() - 1);
        hasOffset = true;
    } else if (const std::size_t sign = text.find_last_of("+-"); sign != std::string_view::npos && sign > t) {
        // Only a sign after the T starts a zone; the hyphens of the date stand before it.
        int hh = 0, mm = 0;
        const std::string_view zone = text.substr(sign + 1);
        if (zone.size() != 5 || zone[2] != ':' || !Digits(zone, 0, 2, hh) || !Digits(zone, 3, 2, mm) || hh > 14 ||
            mm > 59)
            return false;
        offset = (hh * 3600 + mm * 60) * (text[sign] == '-' ? -1 : 1);
        wall = text.substr(0, sign);
        hasOffset = true;
    }
    // The engine reads a text without a zone as UTC: that is the wall time itself.
    engine::Format::TimePoint parsedWall;
    if (!engine::Format::TryParseIsoDate(wall, parsedWall)) return false;
    const TimePoint wallTicks = std::chrono::floor<Ticks>(parsedWall);
    if (!hasOffset) offset = LocalOffsetSeconds(wallTicks);
    // "2024-03-05T14:07:09+09:00" has offset 32400 and is stored as 05:07:09 UTC.
    result = {wallTicks - std::chrono::seconds(offset), offset};
    return true;
}

std::string LocalDateTime::DateText(sys_days date) {
    const std::chrono::year_month_day ymd(date);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return buf;
}

bool LocalDateTime::TryParseDate(std::string_view text, sys_days& result) {
    int y = 0, m = 0, d = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4, y) || !Digits(text, 5, 2, m) ||
        !Digits(text, 8, 2, d))
        return false;
    const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                          std::chrono::day(static_cast<unsigned>(d))};
    // The digit checks alone would let 2023-02-29 through; ok() knows month lengths and leap
    // years. On failure result is left as it was, unlike in TryParseRoundTrip.
    if (!ymd.ok()) return false;
    result = sys_days(ymd);
    return true;
}

}  // namespace Halvern::Core

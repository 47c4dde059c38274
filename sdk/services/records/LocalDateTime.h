#pragma once
// A local date and time as the SDK's records write it: an instant on the engine clock together with
// the offset from UTC that was in force (from the C library's time-zone rules, so TZ decides).
//
// Text forms, all culture-invariant:
// - round trip "o": 2024-03-05T14:07:09.1234567+09:00 (seven fraction digits, 100 ns ticks);
// - date "yyyy-MM-dd": 2024-03-05;
// - the en-US general form: 3/5/2024 2:07:09 PM (the year always in four digits: 1/1/0001).
// The default value is the minimum date (0001-01-01T00:00:00, offset 0), meaning "unknown". Every
// text form reads and writes the whole range 0001-01-01 to 9999-12-31.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Clock;
}

namespace Halvern::Core {

class LocalDateTime {
public:
    // 100 ns ticks, as the round-trip form writes them; wide enough for the minimum date.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    LocalDateTime() : _utc(std::chrono::time_point_cast<Ticks>(std::chrono::sys_days(std::chrono::year(1) / 1 / 1))) {}
    LocalDateTime(TimePoint utc, int offsetSeconds) : _utc(utc), _offsetSeconds(offsetSeconds) {}

    // The engine clock's time with the local offset of that instant.
    static LocalDateTime Now();
    static LocalDateTime Now(const engine::Clock& clock);
    static LocalDateTime FromUtc(std::chrono::system_clock::time_point utc);
    // The offset from UTC, in seconds, that local time has at that instant (localtime_r).
    static int LocalOffsetSeconds(TimePoint utc);
    static LocalDateTime MinValue() { return {}; }

    TimePoint Utc() const { return _utc; }
    int OffsetSeconds() const { return _offsetSeconds; }
    bool IsMinValue() const;
    // The local calendar date (wall clock date at the stored offset).
    std::chrono::sys_days Date() const;

    std::string ToRoundTrip() const;
    std::string ToDateText() const { return DateText(Date()); }
    std::string ToGeneralEnUs() const;

    // Reads the round-trip form; "Z" or a "+HH:mm" / "-HH:mm" offset is kept, a text without one
    // is read as local time. False (and the minimum value) on anything else.
    static bool TryParseRoundTrip(std::string_view text, LocalDateTime& result);
    static std::string DateText(std::chrono::sys_days date);
    // Exactly "yyyy-MM-dd" with a real calendar date.
    static bool TryParseDate(std::string_view text, std::chrono::sys_days& result);

    friend bool operator==(const LocalDateTime& a, const LocalDateTime& b) {
        return a._utc == b._utc && a._offsetSeconds == b._offsetSeconds;
    }

private:
    // Wall-clock time at the stored offset, as if it were UTC.
    TimePoint Wall() const { return _utc + std::chrono::seconds(_offsetSeconds); }

    TimePoint _utc;
    int _offsetSeconds = 0;
};

}  // namespace Halvern::Core

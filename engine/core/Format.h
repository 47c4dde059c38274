#pragma once
// Culture-invariant number and date text, the same on every machine whatever the process locale:
// '.' for decimals, ',' for thousands, Gregorian UTC dates. Parsing never throws; a Try function
// returns false and sets its result to zero (or the epoch) on bad input.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Format {
public:
    // 100 ns ticks, the unit of the round-trip form. Their 64 bits reach far beyond 0001-01-01 and
    // 9999-12-31, where the system clock's nanoseconds end in 1677 and 2262.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    // Shortest text that reads back to the same value ("0.1", "1e+20", "-0"). Not-a-number and the
    // infinities read "NaN", "Infinity" and "-Infinity".
    static std::string Float(float value);
    static std::string Double(double value);
    static std::string Int(std::int64_t value);

    // Fixed decimals without grouping ("F2": 1234.5 -> "1234.50"). Rounds the exact binary value,
    // halves away from zero (0.125 -> "0.13", but 2.675, stored as 2.67499..., -> "2.67").
    static std::string Fixed(double value, int decimals);
    // Fixed decimals with thousands separators ("N2": 1234.5 -> "1,234.50"; "N0": -1234567 -> "-1,234,567").
    static std::string Number(double value, int decimals);

    // Whole string only: an optional '+' or '-', then decimal digits; no spaces, no overflow.
    static bool TryParseInt(std::string_view text, int& result);
    // Decimal or exponent forms with an optional sign: "1.5", "-.5", "+2", "1e5", "5.". Also "NaN",
    // "Infinity" and "inf". No spaces, no hexadecimal; out-of-range values fail.
    static bool TryParseFloat(std::string_view text, float& result);
    static bool TryParseDouble(std::string_view text, double& result);

    // "2026-12-27T13:04:23Z": whole seconds, rounded down.
    template <class Duration>
    static std::string IsoUtc(std::chrono::time_point<std::chrono::system_clock, Duration> time) {
        return IsoUtcOf(std::chrono::floor<Ticks>(time));
    }
    // The round-trip form "2026-12-27T13:04:23.1234567Z": seven fraction digits (100 ns ticks).
    template <class Duration>
    static std::string IsoRoundTrip(std::chrono::time_point<std::chrono::system_clock, Duration> time) {
        return IsoRoundTripOf(std::chrono::floor<Ticks>(time));
    }
    // Reads "yyyy-MM-dd", "yyyy-MM-ddTHH:mm[:ss[.fraction]]" followed by "Z", "+HH:mm", "-HH:mm" or
    // nothing (read as UTC), for the years 0001 to 9999. The fraction keeps up to 7 digits; more are
    // cut off.
    static bool TryParseIsoDate(std::string_view text, TimePoint& result);

    Format() = delete;

private:
    static std::string IsoUtcOf(TimePoint time);
    static std::string IsoRoundTripOf(TimePoint time);
};

}  // namespace engine

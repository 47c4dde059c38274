#pragma once
// Time spans in the invariant constant form the records store: [-][d.]hh:mm:ss[.fffffff]
// ("00:00:00", "1.02:03:04", "00:00:01.5000000"). The fraction is written only when there is one.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvern::Core {

class TimeSpanText {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static std::string Format(Ticks span);
    static std::string FromSeconds(std::int64_t seconds) { return Format(std::chrono::seconds(seconds)); }
    // The same form back; hours 0-23, minutes and seconds 0-59, 1 to 7 fraction digits.
    static bool TryParse(std::string_view text, Ticks& result);
    static double TotalSeconds(Ticks span) { return std::chrono::duration<double>(span).count(); }

    TimeSpanText() = delete;
};

}  // namespace Halvern::Core

/*
 * Converts spans between 100 ns ticks and text with integer arithmetic only, so a span of up to
 * 10,000,000 days parses back to the same tick count. Format takes off the sign and the fraction,
 * then splits the whole seconds. TryParse reads the numbers from left to right through Number,
 * which advances a shared position, and checks their ranges at the end.
 */
#include "sdk/services/records/TimeSpanText.h"

#include <cstdio>

namespace Halvern::Core {

namespace {

// Reads a run of digits at pos; false when there is none or it overflows.
bool Number(std::string_view s, std::size_t& pos, std::int64_t& out, std::size_t* count = nullptr) {
    const std::size_t start = pos;
    out = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        // Stops before the next step can overflow; 9 is the largest digit it may add.
        if (out > (INT64_MAX - 9) / 10) return false;
        out = out * 10 + (s[pos] - '0');
        ++pos;
    }
    if (count) *count = pos - start;
    return pos > start;
}

}  // namespace

std::string TimeSpanText::Format(Ticks span) {
    const bool negative = span.count() < 0;
    // The minimum tick count has no positive twin; such spans do not occur in the records.
    std::int64_t ticks = negative ? -span.count() : span.count();
    const std::int64_t perSecond = 10'000'000;
    const std::int64_t fraction = ticks % perSecond;
    std::int64_t seconds = ticks / perSecond;
    const std::int64_t d = seconds / 86400;
    seconds %= 86400;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%s", negative ? "-" : "");
    // n marks the end of the text so far, where the next part goes. Days appear only when there
    // are some: 93784 s gives d = 1 with 7384 s left, "1.02:03:04".
    if (d > 0) n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), "%lld.", static_cast<long long>(d));
    n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), "%02lld:%02lld:%02lld",
                       static_cast<long long>(seconds / 3600), static_cast<long long>((seconds / 60) % 60),
                       static_cast<long long>(seconds % 60));
    if (fraction > 0) std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), ".%07lld", static_cast<long long>(fraction));
    return buf;
}

bool TimeSpanText::TryParse(std::string_view text, Ticks& result) {
    result = Ticks::zero();
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++pos;
    std::int64_t first = 0, d = 0, h = 0, m = 0, s = 0;
    if (!Number(text, pos, first)) return false;
    // The first number is either days or hours; only the character after it tells which.
    if (pos < text.size() && text[pos] == '.') {
        d = first;
        ++pos;
        if (!Number(text, pos, h)) return false;
    } else {
        h = first;
    }
    if (pos >= text.size() || text[pos] != ':') return false;
    ++pos;
    if (!Number(text, pos, m) || pos >= text.size() || text[pos] != ':') return false;
    ++pos;
    if (!Number(text, pos, s)) return false;
    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t count = 0;
        if (!Number(text, pos, fraction, &count) || count > 7) return false;
        // Scales to seven digits: "5" has count 1 and becomes 5000000 ticks, half a second.
        for (std::size_t i = count; i < 7; ++i) fraction *= 10;
    }
    // The limit on days keeps the product below in range: 10,000,000 days are 8.64e18 ticks, under
    // the 64-bit maximum of about 9.22e18. Text left over is refused.
    if (pos != text.size() || h > 23 || m > 59 || s > 59 || d > 10'000'000) return false;
    const std::int64_t ticks = (((d * 24 + h) * 60 + m) * 60 + s) * 10'000'000 + fraction;
    result = Ticks(negative ? -ticks : ticks);
    return true;
}

}  // namespace Halvern::Core

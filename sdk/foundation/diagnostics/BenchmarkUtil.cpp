/*
 * Times work as the difference between two clock stamps and logs it. Check takes both stamps
 * around a counted loop, while GetStamp and CheckStamp let a caller time a stretch of code without
 * wrapping it in a job.
 */
#include "sdk/foundation/diagnostics/BenchmarkUtil.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Clock.h"

namespace Halvern::Util {

namespace {
constexpr double kTicksPerSecond = 1e7;
std::string Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

void BenchmarkUtil::Missing(std::string_view tag) {
    LogAssert("[BenchmarkUtil] " + std::string(tag) + " : job is null");
}

void BenchmarkUtil::Check(std::string_view tag, int count, const std::function<void()>& job) {
    if (!job) return Missing(tag);
    const std::int64_t start = GetStamp();
    // The cost of the loop and of calling through std::function is part of the figure. A count of
    // zero or less runs nothing but still logs a line.
    for (int i = 0; i < count; ++i) job();
    Record(tag, count, start);
}

void BenchmarkUtil::Check(std::string_view tag, int count, const std::function<void(int)>& job) {
    if (!job) return Missing(tag);
    const std::int64_t start = GetStamp();
    for (int i = 0; i < count; ++i) job(i);
    Record(tag, count, start);
}

std::int64_t BenchmarkUtil::GetStamp() {
    // Seconds become whole ticks, rounded to the nearest: 1.5 s gives 15,000,000.
    return static_cast<std::int64_t>(std::llround(engine::Clock::Get()->Steady() * kTicksPerSecond));
}

void BenchmarkUtil::Record(std::string_view tag, int count, std::int64_t stamp) {
    const std::int64_t ticks = GetStamp() - stamp;
    // The time is the total for all runs, not per run. Integer division drops the fraction: 25,999
    // ticks show as 2 ms.
    Log("[" + std::string(TAG) + "] " + std::string(tag) + " : " + std::to_string(ticks / 10000) + " ms, " +
        std::to_string(ticks) + " ticks, " + std::to_string(count) + " times, isHighResolution " + Bool(IsHighResolution));
}

std::int64_t BenchmarkUtil::CheckStamp(std::string_view tag, std::int64_t stamp) {
    // Read before logging and returned, so in a chain the cost of this log line falls into the
    // next interval.
    const std::int64_t now = GetStamp();
    const std::int64_t ticks = now - stamp;
    Log("[" + std::string(TAG) + "] " + std::string(tag) + " : " + std::to_string(ticks / 10000) + " ms, " +
        std::to_string(ticks) + " ticks, isHighResolution " + Bool(IsHighResolution));
    return now;
}

void BenchmarkUtil::Log(std::string_view msg) { engine::Log::Info(msg); }
void BenchmarkUtil::LogAssert(std::string_view msg) { engine::Log::Assert(false, msg); }

}  // namespace Halvern::Util

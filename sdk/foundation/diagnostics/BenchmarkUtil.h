#pragma once
// A stopwatch that logs how long a piece of work took, in whole milliseconds and in 100 ns ticks
// of the engine's monotonic clock. For developers; the figures are not benchmarks of record.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Halvern::Util {

class BenchmarkUtil {
public:
    static constexpr const char* TAG = "BenchmarkUtil";
    static constexpr bool IsHighResolution = true;

    // Runs job count times (the index form passes 0 .. count - 1), then Record. A missing job
    // writes an assertion line and runs nothing.
    static void Check(std::string_view tag, int count, const std::function<void()>& job);
    static void Check(std::string_view tag, int count, const std::function<void(int)>& job);
    template <class A>
    static void Check(std::string_view tag, int count, const std::function<void(A)>& job, A arg) {
        if (!job) return Missing(tag);
        const std::int64_t start = GetStamp();
        for (int i = 0; i < count; ++i) job(arg);
        Record(tag, count, start);
    }
    template <class A>
    static void Check(std::string_view tag, int count, const std::function<void(int, A)>& job, A arg) {
        if (!job) return Missing(tag);
        const std::int64_t start = GetStamp();
        for (int i = 0; i < count; ++i) job(i, arg);
        Record(tag, count, start);
    }

    static std::int64_t GetStamp();
    static void Record(std::string_view tag, int count, std::int64_t stamp);
    // Logs the time since stamp and answers the current stamp, so calls can be chained.
    static std::int64_t CheckStamp(std::string_view tag, std::int64_t stamp);
    static void Log(std::string_view msg);
    static void LogAssert(std::string_view msg);

    BenchmarkUtil() = delete;

private:
    static void Missing(std::string_view tag);
};

}  // namespace Halvern::Util

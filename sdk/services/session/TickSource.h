#pragma once
// What paces the session tracker's thread: Wait blocks until the next tick is due. The default
// waits a fixed interval; tests supply one they step by hand, so no test waits real seconds.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Halvern::Core::AnalyticsV2 {

class TickSource {
public:
    virtual ~TickSource() = default;
    // Blocks until the next tick is due; returns at once (false) after Stop.
    virtual bool Wait() = 0;
    // Ends every Wait, now and later. Any thread.
    virtual void Stop() = 0;
};

class IntervalTicks final : public TickSource {
public:
    explicit IntervalTicks(std::chrono::milliseconds interval = std::chrono::milliseconds(1000)) : _interval(interval) {}
    bool Wait() override;
    void Stop() override;

private:
    std::chrono::milliseconds _interval;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopped = false;
};

}  // namespace Halvern::Core::AnalyticsV2

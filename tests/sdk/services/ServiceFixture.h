#pragma once
// A fresh SDK process for each test: clean statics, a temporary data folder, a manual clock, a
// capturing log and a fixed time zone. Restart() begins a new run on the same folder.
#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/ManualClock.h"
#include "engine/io/Paths.h"
#include "sdk/services/session/TickSource.h"

namespace sdk_testing {

// Sets TZ (a POSIX rule such as "KST-9", no zone database needed) for the life of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) _old = old, _had = true;
        Set(tz);
    }
    ~ScopedTimeZone() {
        if (_had) ::setenv("TZ", _old.c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    static void Set(const char* tz) {
        ::setenv("TZ", tz, 1);
        ::tzset();
    }

private:
    std::string _old;
    bool _had = false;
};

inline engine::Clock::TimePoint Utc(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
    using namespace std::chrono;
    return sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) + seconds(ss);
}

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        std::random_device rd;
        _base = std::filesystem::temp_directory_path() /
                ("halvern-services-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(_base / "data");
        dir = (_base / "data").string();
        clock = std::make_shared<engine::ManualClock>();
        Restart();
        log = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        engine::Statics::ResetAll();
        log.reset();
        std::error_code ec;
        std::filesystem::remove_all(_base, ec);
    }
    // A new run of the program on the same data folder and clock.
    void Restart() {
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(dir);
        engine::Paths::SetTemporaryCachePath((_base / "cache").string());
        engine::Clock::Set(clock);
    }
    std::string Path(const std::string& name) const { return dir + "/" + name; }
    std::string Read(const std::string& name) const { return engine::Files::ReadAll(Path(name)).value_or("<missing>"); }
    void Write(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(engine::Files::WriteAtomic(Path(name), text));
    }
    bool Exists(const std::string& name) const { return engine::Files::Exists(Path(name)); }

    ScopedTimeZone tz{"UTC0"};
    std::string dir;
    std::shared_ptr<engine::ManualClock> clock;
    std::unique_ptr<engine::LogCapture> log;

private:
    std::filesystem::path _base;
};

// Ticks stepped by the test: the tracker's thread runs one tick per Step and the call returns
// once that tick is done and the thread waits again.
class ManualTicks final : public Halvern::Core::AnalyticsV2::TickSource {
public:
    bool Wait() override {
        std::unique_lock lock(_mutex);
        _idle = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _permits > 0 || _stopped; });
        _idle = false;
        if (_stopped) return false;
        --_permits;
        return true;
    }
    void Stop() override {
        std::lock_guard lock(_mutex);
        _stopped = true;
        _changed.notify_all();
    }
    // Waits until the thread has done its first tick (or any running one) and waits.
    void WaitIdle() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return (_idle && _permits == 0) || _stopped; });
    }
    void Step(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return (_idle && _permits == 0) || _stopped; });
            if (_stopped) return;
            _permits = 1;
            _idle = false;
            _changed.notify_all();
            _changed.wait(lock, [this] { return (_idle && _permits == 0) || _stopped; });
        }
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _permits = 0;
    bool _idle = false;
    bool _stopped = false;
};

}  // namespace sdk_testing

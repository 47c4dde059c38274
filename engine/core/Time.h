#pragma once
// Frame time of the current world. Inside FixedUpdate, deltaTime is the fixed delta and time is
// the fixed time. A time scale of 0 freezes scaled time and fixed steps; unscaled and real time go on.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;           // scaled seconds since start
    double unscaledTime = 0;
    double realtime = 0;       // real seconds since start (unscaled, never clamped)
    double fixedTime = 0;
    double fixedUnscaledTime = 0;  // unscaled time at the latest fixed step
    double deltaTime = 0;      // scaled, clamped to maximumDeltaTime before scaling
    double unscaledDeltaTime = 0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float fixedUnscaledTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static double timeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine

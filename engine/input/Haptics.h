#pragma once
// The haptic feedback service. Headless there is no motor: every tap that is given is recorded
// with the time it was given, for tests and the state dump.
#include <vector>

namespace engine {

struct HapticTap {
    double time = 0;       // unscaled seconds of the current world (0 without one)
    long long frame = 0;
};

class Haptics {
public:
    // A light tap, unless the previous light tap is younger than `minInterval` seconds; true when given.
    static bool LightTap(float minInterval = 0.f);
    static const std::vector<HapticTap>& taps();
    static void ClearTaps();
};

}  // namespace engine

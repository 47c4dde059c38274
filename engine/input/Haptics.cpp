/*
 * Records each light tap that is far enough from the previous one, stamped with the current
 * world's unscaled time and frame.
 */
#include "engine/input/Haptics.h"

#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct HapticsState {
    std::vector<HapticTap> taps;
    bool any = false;
    double last = 0;
};
Static<HapticsState> g_state;
HapticsState& TheState() { return g_state.Get(); }
}  // namespace

bool Haptics::LightTap(float minInterval) {
    auto& s = TheState();
    World* w = World::Current();
    double now = w ? w->time().unscaledTime : 0.0;
    long long frame = w ? static_cast<long long>(w->time().frameCount) : 0;
    // A refused tap leaves last alone, so the gap is measured from the last tap given.
    if (s.any && now - s.last < static_cast<double>(minInterval)) return false;
    s.any = true;
    s.last = now;
    s.taps.push_back({now, frame});
    return true;
}

const std::vector<HapticTap>& Haptics::taps() { return TheState().taps; }
// The interval still counts from the last tap after this.
void Haptics::ClearTaps() { TheState().taps.clear(); }

}  // namespace engine

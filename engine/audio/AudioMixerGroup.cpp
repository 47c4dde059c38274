/*
 * Limits a mixer group's volume and multiplies volumes up its parent chain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixerGroup::Reflect(TypeBuilder<AudioMixerGroup>& t) {
    t.Field("volume", &AudioMixerGroup::_volume, [](float v) { return v >= 0.f && v <= 1.f; }, "a volume from 0 to 1")
        .Field("mute", &AudioMixerGroup::_mute)
        .Field("parent", &AudioMixerGroup::_parent);
}

// NaN is handled first because clamp would let it through.
void AudioMixerGroup::SetVolume(float v) { _volume = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }

float AudioMixerGroup::EffectiveVolume() const {
    float v = 1.f;
    const AudioMixerGroup* g = this;
    for (int depth = 0; g; ++depth, g = g->parent()) {
        // Sixteen groups may multiply; reaching a seventeenth returns 0, which also ends a looping
        // chain.
        if (depth >= kMaxDepth || g->_mute) return 0.f;
        v *= g->_volume;
    }
    return v;
}

}  // namespace engine

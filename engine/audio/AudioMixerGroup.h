#pragma once
// A group of the mixer, as a data asset: the sources that output to it, and the groups under it
// (whose parent it is), sound at its volume, and not at all while it is muted. Volumes multiply
// down the chain, so a "Master" group's volume reaches every group below it. In content:
//   {"type": "engine.AudioMixerGroup", "fields": {"volume": 0.5, "mute": false, "parent": {"asset": "audio/Master"}}}
// A chain that loops back on itself (or runs deeper than kMaxDepth) plays silent.
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioMixerGroup : public Asset {
    ENGINE_TYPE(AudioMixerGroup, Asset, "engine.AudioMixerGroup")
public:
    static constexpr int kMaxDepth = 16;
    static void Reflect(TypeBuilder<AudioMixerGroup>& t);

    float volume() const { return _volume; }
    void SetVolume(float v);
    bool mute() const { return _mute; }
    void SetMute(bool on) { _mute = on; }
    AudioMixerGroup* parent() const { return _parent.Get(); }
    void SetParent(AudioMixerGroup* p) { _parent.Reset(p); }

    // The product of the volumes from this group up to the top one; 0 when any of them is muted.
    float EffectiveVolume() const;

private:
    float _volume = 1.f;  // [Limit: 0..1]
    bool _mute = false;
    Ref<AudioMixerGroup> _parent;
};

}  // namespace engine

#pragma once
// What a play operation started: the source, its clip at that moment and when it ends. Sound runs
// in unscaled time and its speed follows the pitch, so the end is measured in unscaled seconds:
// start + delay + length / |pitch| (never, for a looping source or a pitch of 0). A default
// record means nothing was started.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Halvern::Core::Audio {

class AudioPlayInfo {
public:
    AudioPlayInfo() = default;
    // A record of what source plays now, started delay seconds from now.
    AudioPlayInfo(engine::AudioSource* source, float delay);

    engine::AudioSource* Source() const { return _source.Get(); }
    bool IsEmpty() const { return !_source; }
    double FinishAt() const { return _finishAt; }
    // The source still plays this record's clip, and its end has not passed.
    bool IsPlaying() const;
    // While IsPlaying: stops the source and clears its clip.
    void Stop();

private:
    engine::Ref<engine::AudioSource> _source;
    engine::Ref<engine::AudioClip> _clip;
    double _finishAt = 0;
};

}  // namespace Halvern::Core::Audio

/*
 * Judges whether a started sound is still the one its source plays, from the clip noted and the
 * end time computed once at construction. Stop goes through that check, so an old record leaves
 * alone a source since given another clip.
 */
#include "sdk/services/audio/AudioPlayInfo.h"

#include <cmath>
#include <limits>

#include "engine/core/World.h"

namespace Halvern::Core::Audio {

namespace {
double Now() {
    engine::World* w = engine::World::Current();
    return w ? w->time().unscaledTime : 0.0;
}
}  // namespace

AudioPlayInfo::AudioPlayInfo(engine::AudioSource* source, float delay) : _source(source) {
    if (!source) return;
    _clip = source->clip();
    const float pitch = std::fabs(source->pitch());
    if (source->loop() || pitch == 0.f || !_clip) {
        _finishAt = std::numeric_limits<double>::max();
        return;
    }
    // A 3 s clip at pitch 1.5 with a 1 s delay ends 1 + 3 / 1.5 = 3 s from now.
    _finishAt = Now() + std::max(0.f, delay) + static_cast<double>(_clip->length()) / pitch;
}

bool AudioPlayInfo::IsPlaying() const {
    engine::AudioSource* s = _source.Get();
    engine::AudioClip* c = _clip.Get();
    return s && c && s->clip() == c && s->isPlaying() && Now() <= _finishAt;
}

void AudioPlayInfo::Stop() {
    if (!IsPlaying()) return;
    _source->Stop();
    _source->SetClip(nullptr);
}

}  // namespace Halvern::Core::Audio

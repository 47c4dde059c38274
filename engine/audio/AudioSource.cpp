/*
 * Runs the playback state of one sound source: a main clip plus any number of overlapping
 * one-shots. Play and its variants set up positions, Advance moves them by elapsed time through
 * Step and drops what has finished, and EffectiveGain works out loudness from the mixer group,
 * volume and distance to the listener. The source joins AudioSystem while active. Times are in
 * seconds within the clip, and nothing here produces sound itself.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("pitch", &AudioSource::_pitch)
        .Field("loop", &AudioSource::_loop)
        .Field("mute", &AudioSource::_mute)
        .Field("outputGroup", &AudioSource::_outputGroup)
        .Field("playOnAwake", &AudioSource::_playOnAwake)
        .Field("spatialBlend", &AudioSource::_spatialBlend)
        .Field("minDistance", &AudioSource::_minDistance)
        .Field("maxDistance", &AudioSource::_maxDistance)
        .Field("rolloffMode", &AudioSource::_rolloffMode)
        .Field("priority", &AudioSource::_priority)
        .Field("dopplerLevel", &AudioSource::_dopplerLevel)
        .Field("spread", &AudioSource::_spread);
}

void AudioSource::SetClip(AudioClip* c) {
    // Setting the same clip again does not interrupt it. A different clip stops the main playback,
    // but one-shots carry on.
    if (c == _clip.Get()) return;
    if (_state != State::Stopped) {
        _state = State::Stopped;
        _time = 0;
        _delay = 0;
    }
    _clip.Reset(c);
}

void AudioSource::SetVolume(float v) { _volume = std::clamp(v, 0.f, 1.f); }
void AudioSource::SetPitch(float p) { _pitch = std::clamp(p, -3.f, 3.f); }
void AudioSource::SetSpatialBlend(float b) { _spatialBlend = std::clamp(b, 0.f, 1.f); }
void AudioSource::SetMinDistance(float d) { _minDistance = std::max(d, 0.f); }
void AudioSource::SetMaxDistance(float d) { _maxDistance = std::max(d, 0.01f); }
void AudioSource::SetPriority(int p) { _priority = std::clamp(p, 0, 256); }
void AudioSource::SetDopplerLevel(float d) { _dopplerLevel = std::clamp(d, 0.f, 5.f); }
void AudioSource::SetSpread(float degrees) { _spread = std::clamp(degrees, 0.f, 360.f); }

void AudioSource::SetTime(float seconds) {
    const double len = _clip ? _clip->length() : 0.0;
    // Without a clip the range is 0 to 0, so the position becomes 0.
    _time = std::clamp(static_cast<double>(seconds), 0.0, len);
}

void AudioSource::OnActiveChanged(bool on) {
    if (on) {
        AudioSystem::Add(*this);
        // Happens at every activation, not just the first, and starts from the beginning.
        if (_playOnAwake && _clip) Play();
    } else {
        Stop();
        AudioSystem::Remove(*this);
    }
}

void AudioSource::Play() { PlayDelayed(0.f); }

void AudioSource::PlayDelayed(float seconds) {
    AudioClip* c = _clip.Get();
    if (!c || !isActiveAndEnabled()) return;
    // Clips that were not preloaded are read here, on first play. If that fails the source still
    // enters Playing, and with length 0 it stops at the first Advance that gets past the delay.
    if (c->loadState() != AudioDataLoadState::Loaded) c->LoadAudioData();
    _state = State::Playing;
    // A negative pitch plays backwards, so it has to start at the end.
    _time = _pitch < 0 ? c->length() : 0.0;
    _delay = std::max(0.f, seconds);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    if (clip->loadState() != AudioDataLoadState::Loaded) clip->LoadAudioData();
    // Each call adds its own entry, so the same clip can overlap itself without disturbing the
    // main one.
    _oneShots.push_back({clip, 0.0, volumeScale});
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _time = 0;
    _delay = 0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    // Acts only on a playing main clip; when the source is stopped, running one-shots are not
    // paused.
    if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::UnPause() {
    if (_state == State::Paused) _state = State::Playing;
}

// Also true while a delayed start is still waiting, since the state is already Playing.
bool AudioSource::isPlaying() const { return _state == State::Playing || !_oneShots.empty(); }

// Moves a play position on; false once a clip that does not loop has run out.
bool AudioSource::Step(double& time, double seconds, float pitch, double length, bool loop) {
    time += seconds * pitch;
    // Must come before fmod, which gives NaN for a zero length.
    if (length <= 0) return false;
    if (time >= length || time < 0) {
        if (!loop) return false;
        // With length 2, a time of 5 wraps to 1. fmod keeps the sign, so -0.5 stays -0.5 and
        // adding the length gives 1.5.
        time = std::fmod(time, length);
        if (time < 0) time += length;
    }
    return true;
}

void AudioSource::Advance(double seconds) {
    if (seconds <= 0) return;
    if (_state == State::Paused) return;  // one-shots pause with the source
    if (_state == State::Playing) {
        double run = seconds;
        // The delay uses up real time, unscaled by pitch, and the rest goes to the clip: with 0.04
        // s of delay left and a 0.1 s step, the clip advances for 0.06 s.
        if (_delay > 0) {
            const double wait = std::min(_delay, run);
            _delay -= wait;
            run -= wait;
        }
        if (run > 0 && !Step(_time, run, _pitch, _clip ? _clip->length() : 0.0, _loop)) {
            _state = State::Stopped;
            _time = 0;
        }
    }
    // One-shots ignore the delay and the loop flag but share the source's pitch. They continue
    // after the main clip has ended.
    std::erase_if(_oneShots, [&](OneShot& s) { return !s.clip || !Step(s.time, seconds, _pitch, s.clip->length(), false); });
}

float AudioSource::EffectiveGain(const glm::vec3* listener) const {
    if (_mute) return 0.f;
    const float group = _outputGroup ? _outputGroup->EffectiveVolume() : 1.f;
    if (group <= 0.f) return 0.f;
    // Stays 0 without a listener, which silences the 3D share and leaves the 2D share audible.
    float att = 0.f;
    if (listener && _spatialBlend > 0) {
        // Capping the distance means the non-linear rolloff stops falling at maxDistance and holds
        // that level beyond it.
        const float d = std::min(glm::distance(transform().position(), *listener), _maxDistance);
        // The small floor keeps lo / d meaningful when minDistance is 0.
        const float lo = std::max(_minDistance, 1e-4f);
        // With min 1 and max 11, a distance of 6 gives 1 - 5 / 10 = 0.5 in linear mode; the other
        // mode gives 1 / 6.
        if (_rolloffMode == AudioRolloffMode::Linear)
            att = _maxDistance > lo ? std::clamp(1.f - (d - lo) / (_maxDistance - lo), 0.f, 1.f) : 1.f;
        else att = d <= lo ? 1.f : lo / d;
    }
    // Blends the flat and the attenuated level: a blend of 0.5 with att 0.25 gives 0.5 + 0.125 =
    // 0.625, before volume and group. A one-shot's volumeScale is not included.
    return group * _volume * ((1.f - _spatialBlend) + _spatialBlend * att);
}

}  // namespace engine

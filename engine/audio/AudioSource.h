#pragma once
// A voice in the scene: one clip played with Play (restartable, pausable, seekable) plus any
// number of overlapping PlayOneShot sounds.
//
// Audio keeps real time: sources advance by the frame's unscaled delta at the start of every
// frame (Phase::Input), so a time scale of 0 or 2 neither stops nor speeds up sound; pitch does.
// A sound played during a frame reads time 0 until the next frame. A clip that does not loop
// stops by itself at its end (time back to 0). isPlaying covers the delay of PlayDelayed and the
// one-shots. Stop ends the clip and every one-shot; disabling the source or deactivating its
// object does the same, and enabling it plays the clip again when playOnAwake is set. Play,
// PlayDelayed and PlayOneShot on a disabled source or an inactive object do nothing. Setting a
// different clip stops the one that played. Mute keeps time running in silence.
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumName.h"
#include "engine/core/Ref.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Behaviour {
    ENGINE_TYPE(AudioSource, Behaviour, "engine.AudioSource")
public:
    static void Reflect(TypeBuilder<AudioSource>& t);

    AudioClip* clip() const { return _clip.Get(); }
    void SetClip(AudioClip* c);
    float volume() const { return _volume; }
    void SetVolume(float v);
    float pitch() const { return _pitch; }
    void SetPitch(float p);
    bool loop() const { return _loop; }
    void SetLoop(bool on) { _loop = on; }
    bool mute() const { return _mute; }
    void SetMute(bool on) { _mute = on; }
    // The mixer group it plays through; none plays straight to the output.
    AudioMixerGroup* outputGroup() const { return _outputGroup.Get(); }
    void SetOutputGroup(AudioMixerGroup* g) { _outputGroup.Reset(g); }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool on) { _playOnAwake = on; }
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float b);
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float d);
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float d);
    AudioRolloffMode rolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode m) { _rolloffMode = m; }
    int priority() const { return _priority; }
    void SetPriority(int p);
    float dopplerLevel() const { return _dopplerLevel; }
    void SetDopplerLevel(float d);
    float spread() const { return _spread; }
    void SetSpread(float degrees);

    // Seconds into the clip; setting it seeks (clamped to the clip).
    float time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);

    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    int oneShotCount() const { return static_cast<int>(_oneShots.size()); }

    // Backend: advances by real seconds.
    void Advance(double seconds);
    // Volume after mute, the mixer group, distance to the listener and spatial blend.
    float EffectiveGain(const glm::vec3* listener) const;

    struct OneShot {
        Ref<AudioClip> clip;
        double time = 0;
        float volumeScale = 1.f;
    };
    const std::vector<OneShot>& oneShots() const { return _oneShots; }
    bool mainPlaying() const { return _state == State::Playing && _delay <= 0; }

protected:
    void OnActiveChanged(bool on) override;

private:
    enum class State { Stopped, Playing, Paused };
    static bool Step(double& time, double seconds, float pitch, double length, bool loop);

    Ref<AudioClip> _clip;
    float _volume = 1.f;         // [Limit: 0..1]
    float _pitch = 1.f;          // [Limit: -3..3]
    bool _loop = false;
    bool _mute = false;
    Ref<AudioMixerGroup> _outputGroup;
    bool _playOnAwake = true;
    float _spatialBlend = 0.f;   // [Limit: 0..1] 0: 2D, 1: fully 3D
    float _minDistance = 1.f;    // [Limit: > 0] [Units: m]
    float _maxDistance = 500.f;  // [Limit: > minDistance] [Units: m]
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    int _priority = 128;         // [Limit: 0..256] kept for callers; every source is mixed
    float _dopplerLevel = 1.f;   // [Limit: 0..5] kept for callers; no Doppler shift is applied
    float _spread = 0.f;         // [Limit: 0..360] [Units: degrees] kept for callers

    State _state = State::Stopped;
    double _time = 0;
    double _delay = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AudioRolloffMode, {engine::AudioRolloffMode::Logarithmic, "Logarithmic"},
                  {engine::AudioRolloffMode::Linear, "Linear"}, {engine::AudioRolloffMode::Custom, "Custom"})

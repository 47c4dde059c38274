#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/WorldBinding.h"

namespace engine {
namespace {

struct AudioState : WorldBinding {
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
};

struct OutputState {
    AudioOutput* output = nullptr;
};

AudioState* Bound() {
    return BindToWorld<AudioState>(Phase::Input, [] {
        const double dt = Time::unscaledDeltaTime();
        if (AudioOutput* out = Statics::Get<OutputState>().output) out->Render(dt);
        AudioSystem::Advance(dt);
    });
}

AudioState* IfBound() { return BoundState<AudioState>(); }

// Linear interpolation between frames of one channel.
float At(const AudioClip& c, double seconds, int channel) {
    const double f = seconds * c.frequency();
    const int i = static_cast<int>(std::floor(f));
    const float t = static_cast<float>(f - i);
    return c.Sample(i, channel) * (1.f - t) + c.Sample(i + 1, channel) * t;
}

void MixVoice(float* out, int frames, int channels, int sampleRate, const AudioClip& clip, double start, float pitch,
              bool loop, float gain) {
    const double len = clip.length();
    if (len <= 0 || gain <= 0) return;
    for (int f = 0; f < frames; ++f) {
        double t = start + f / static_cast<double>(sampleRate) * pitch;
        if (t >= len || t < 0) {
            if (!loop) break;
            t = std::fmod(t, len);
            if (t < 0) t += len;
        }
        for (int ch = 0; ch < channels; ++ch) {
            const int src = clip.channels() == 1 ? 0 : ch;
            if (src < clip.channels()) out[f * channels + ch] += At(clip, t, src) * gain;
        }
    }
}

}  // namespace

void AudioSystem::Add(AudioSource& s) {
    if (AudioState* st = Bound()) AddOnce(st->sources, &s);
}
void AudioSystem::Remove(AudioSource& s) {
    if (AudioState* st = IfBound()) EraseOne(st->sources, &s);
}
void AudioSystem::Add(AudioListener& l) {
    if (AudioState* st = Bound()) AddOnce(st->listeners, &l);
}
void AudioSystem::Remove(AudioListener& l) {
    if (AudioState* st = IfBound()) EraseOne(st->listeners, &l);
}

AudioListener* AudioSystem::listener() {
    AudioState* st = IfBound();
    return st && !st->listeners.empty() ? st->listeners.front() : nullptr;
}

std::vector<AudioSource*> AudioSystem::sources() {
    AudioState* st = IfBound();
    return st ? st->sources : std::vector<AudioSource*>{};
}

void AudioSystem::SetOutput(AudioOutput* output) { Statics::Get<OutputState>().output = output; }
AudioOutput* AudioSystem::output() { return Statics::Get<OutputState>().output; }

void AudioSystem::Advance(double seconds) {
    AudioState* st = IfBound();
    if (!st) return;
    for (AudioSource* s : st->sources) s->Advance(seconds);
}

void AudioSystem::Mix(float* out, int frames, int channels, int sampleRate) {
    if (!out || frames <= 0 || channels <= 0 || sampleRate <= 0) return;
    std::fill(out, out + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.f);
    AudioState* st = IfBound();
    if (!st) return;
    glm::vec3 lp(0.f);
    const AudioListener* l = listener();
    if (l) lp = l->transform().position();
    for (AudioSource* s : st->sources) {
        const float gain = s->EffectiveGain(l ? &lp : nullptr);
        if (s->clip() && s->mainPlaying())
            MixVoice(out, frames, channels, sampleRate, *s->clip(), s->time(), s->pitch(), s->loop(), gain);
        for (auto& shot : s->oneShots())
            if (shot.clip) MixVoice(out, frames, channels, sampleRate, *shot.clip, shot.time, s->pitch(), false, gain * shot.volumeScale);
    }
    for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace engine

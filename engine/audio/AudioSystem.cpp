/*
 * Mixes the playing clips of the registered sources into one float buffer and moves their times on
 * once per frame. Adding a source or listener binds the shared lists to the current world, along
 * with a frame step that lets the output render before Advance runs. Mix reads times, pitches and
 * gains from the sources and leaves moving time to Advance.
 */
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

Static<AudioState> g_state;
Static<OutputState> g_output;  // outlives the world binding

// Bound to the current world.
AudioState* TheState() {
    return BindToWorld(g_state, Phase::Input, [] {
        const double dt = Time::unscaledDeltaTime();
        // Render comes first because Mix starts at the voices' current times, and advancing before
        // it would skip the opening of a new sound. At pitch 1 and dt 0.02, an output mixing dt
        // seconds covers 0 to 0.02 s, then time moves to 0.02.
        if (AudioOutput* out = g_output.Get().output) out->Render(dt);
        AudioSystem::Advance(dt);
    });
}

// Linear interpolation between frames of one channel.
float At(const AudioClip& c, double seconds, int channel) {
    // At 44100 Hz, 0.00005 s gives f = 2.205, so frame 2 weighs 0.795 and frame 3 weighs 0.205.
    const double f = seconds * c.frequency();
    const int i = static_cast<int>(std::floor(f));
    const float t = static_cast<float>(f - i);
    return c.Sample(i, channel) * (1.f - t) + c.Sample(i + 1, channel) * t;
}

// Adds to what out already holds, so voices sum and the caller has to clear the buffer first.
void MixVoice(float* out, int frames, int channels, int sampleRate, const AudioClip& clip, double start, float pitch,
              bool loop, float gain) {
    const double len = clip.length();
    if (len <= 0 || gain <= 0) return;
    for (int f = 0; f < frames; ++f) {
        double t = start + f / static_cast<double>(sampleRate) * pitch;
        if (t >= len || t < 0) {
            if (!loop) break;
            // fmod keeps the sign of t, which a negative pitch can bring below 0: -0.25 s in a 2 s
            // clip stays -0.25, then becomes 1.75.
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
    if (AudioState* st = TheState()) AddOnce(st->sources, &s);
}
void AudioSystem::Remove(AudioSource& s) {
    if (AudioState* st = g_state.IfMade()) EraseOne(st->sources, &s);
}
void AudioSystem::Add(AudioListener& l) {
    if (AudioState* st = TheState()) AddOnce(st->listeners, &l);
}
void AudioSystem::Remove(AudioListener& l) {
    if (AudioState* st = g_state.IfMade()) EraseOne(st->listeners, &l);
}

AudioListener* AudioSystem::listener() {
    AudioState* st = g_state.IfMade();
    return st && !st->listeners.empty() ? st->listeners.front() : nullptr;
}

std::vector<AudioSource*> AudioSystem::sources() {
    AudioState* st = g_state.IfMade();
    return st ? st->sources : std::vector<AudioSource*>{};
}

// The frame step calls through this raw pointer, so set another output or nullptr before
// destroying the current one.
void AudioSystem::SetOutput(AudioOutput* output) { g_output.Get().output = output; }
AudioOutput* AudioSystem::output() { return g_output.Get().output; }

void AudioSystem::Advance(double seconds) {
    AudioState* st = g_state.IfMade();
    if (!st) return;
    for (AudioSource* s : st->sources) s->Advance(seconds);
}

void AudioSystem::Mix(float* out, int frames, int channels, int sampleRate) {
    if (!out || frames <= 0 || channels <= 0 || sampleRate <= 0) return;
    // Cleared before the state check, so without audio state the caller gets silence instead of
    // old buffer contents.
    std::fill(out, out + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.f);
    AudioState* st = g_state.IfMade();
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
    // Clamped once, after the voices are summed: 0.8 + 0.6 - 0.5 gives 0.9, while clamping after
    // each voice would give 0.5.
    for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace engine

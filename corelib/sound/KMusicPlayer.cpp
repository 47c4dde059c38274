/*
 * Plays one track at a time and fades between sources on a change. Play records the clip, stops a
 * running fade and starts a new one, which moves _playingIndex to the next source and adjusts both
 * volumes each frame. Pause, Resume, Stop and the Play without arguments act only on the source at
 * that index, so during a fade the outgoing one is not affected.
 */
#include "corelib/sound/KMusicPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void KMusicPlayer::Awake() {
    // Sources that are already present are kept, and the index is left alone with them.
    if (!sources.empty()) {
        engine::Log::Warning("Source has been init with length: " + std::to_string(sources.size()));
        return;
    }
    _playingIndex = 0;
    for (int i = 1; i <= 2; ++i) {
        engine::Object& o = object().world().CreateObject("music-" + std::to_string(i), object().scene());
        o.transform().SetParent(&transform(), false);
        auto& source = o.AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        sources.emplace_back(&source);
    }
}

engine::AudioSource* KMusicPlayer::Current() const {
    if (sources.empty()) return nullptr;
    return sources[static_cast<std::size_t>(_playingIndex) % sources.size()].Get();
}

void KMusicPlayer::Play(engine::AudioClip* clip) {
    if (!clip) {
        engine::Log::Warning("Something wrong? clip is null????");
        return;
    }
    if (clip == _clip.Get()) return;
    if (sources.empty()) return;
    // Recorded before the fade starts, so asking for the same clip again during the fade returns
    // early instead of restarting it.
    _clip.Reset(clip);
    if (_fade.IsRunning()) StopRoutine(_fade);
    _fade = StartRoutine(CrossFade(clip));
}

engine::Routine KMusicPlayer::CrossFade(engine::AudioClip* clip) {
    engine::AudioSource* muting = sources[static_cast<std::size_t>(_playingIndex)].Get();
    if (muting) muting->SetLoop(false);
    _playingIndex = (_playingIndex + 1) % static_cast<int>(sources.size());
    engine::AudioSource* playing = sources[static_cast<std::size_t>(_playingIndex)].Get();
    // The fade outlives this frame, so it holds references and resolves them on each pass, as
    // either source may be destroyed meanwhile.
    engine::Ref<engine::AudioSource> mutingRef(muting), playingRef(playing);
    if (playing) {
        playing->SetClip(clip);
        playing->SetVolume(0.f);
        playing->SetLoop(true);
        playing->Play();
    }
    const float start = engine::Time::time();
    for (;;) {
        // A transition time of zero or less gives 1 at once, which also avoids dividing by zero.
        const float t = transitionTime <= 0.f ? 1.f : std::min((engine::Time::time() - start) / transitionTime, 1.f);
        const float k = std::max(t, 0.f);
        // Each step blends from the current volume, not the starting one, so the curve is not
        // linear and depends on the frames: from 1, steps at t = 0.25 and 0.5 give 0.75 and then
        // 0.375.
        if (auto* m = mutingRef.Get()) m->SetVolume(m->volume() + k * (0.f - m->volume()));
        if (auto* p = playingRef.Get()) p->SetVolume(p->volume() + k * (1.f - p->volume()));
        if (t >= 1.f) {
            // With a single source the outgoing and incoming one are the same, and clearing it
            // would remove the new clip.
            if (auto* m = mutingRef.Get(); m && m != playingRef.Get()) m->SetClip(nullptr);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void KMusicPlayer::Play() {
    if (engine::AudioSource* s = Current()) {
        s->Stop();
        s->Play();
    }
}

void KMusicPlayer::Pause() {
    if (engine::AudioSource* s = Current()) s->Pause();
}

void KMusicPlayer::Resume() {
    if (engine::AudioSource* s = Current()) s->UnPause();
}

void KMusicPlayer::Stop() {
    if (engine::AudioSource* s = Current()) s->Stop();
}

void KMusicPlayer::ClearAndStop() {
    // The fade must stop first, or it would go on setting the volumes cleared below.
    if (_fade.IsRunning()) StopRoutine(_fade);
    _fade = {};
    _playingIndex = 0;
    // Forgetting the clip lets the same track be played again; otherwise Play would take it for
    // the current one and return.
    _clip.Reset();
    for (const auto& r : sources) {
        if (engine::AudioSource* s = r.Get()) {
            s->Stop();
            s->SetClip(nullptr);
            s->SetVolume(0.f);
        }
    }
}

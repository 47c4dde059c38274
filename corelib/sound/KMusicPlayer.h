#pragma once
// Background music on two audio sources ("music-1", "music-2"), cross-faded over transitionTime
// seconds of scaled time when the track changes (a time scale of 0 holds the fade). The first
// track plays on music-2, the next on music-1, and so on. A new switch cuts a running fade short
// at the volumes it reached.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class KMusicPlayer : public engine::Behaviour {
    ENGINE_TYPE(KMusicPlayer, engine::Behaviour, "KMusicPlayer")
public:
    static void Reflect(engine::TypeBuilder<KMusicPlayer>& t) { t.Field("transitionTime", &KMusicPlayer::transitionTime); }

    float transitionTime = 0.f;  // [Units: s] scaled time; 0 or less switches at once
    std::vector<engine::Ref<engine::AudioSource>> sources;

    // The current clip again: nothing. None: "Something wrong? clip is null????".
    void Play(engine::AudioClip* clip);
    // Restarts the current source from the start of its clip.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    void ClearAndStop();

    engine::AudioClip* clip() const { return _clip.Get(); }
    int playingIndex() const { return _playingIndex; }

    void Awake() override;

private:
    engine::Routine CrossFade(engine::AudioClip* clip);
    engine::AudioSource* Current() const;

    int _playingIndex = 0;
    engine::Ref<engine::AudioClip> _clip;
    engine::RoutineHandle _fade;
};

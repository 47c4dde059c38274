#pragma once
// The SDK's general sound service: one music source, a pool of sound-effect sources handed out
// round robin, a clip cache by resource path, a register of what plays under callers' keys,
// optional 3D settings per effect, a listener that can follow a target and two stored mute
// switches ("IsMuteBGM", "IsMuteSFX": 1 = muted).
//
// It lives on the object "AudioManager", kept across scene loads and created by the first static
// call; every source is made then and reused. Clips that cannot be loaded, a pool with no free
// source, or a missing listener or target give a warning and an empty record or no effect.
// Stopping all sounds also ends a running music playlist, so ClearAudio_All never unloads a clip
// a playlist is about to start. Main loop only.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "sdk/services/audio/AudioPlayInfo.h"
#include "sdk/services/audio/AudioPlayList.h"
#include "sdk/services/audio/CacheAudio.h"
#include "sdk/services/audio/PlayOption3D.h"

namespace Halvern::Core::Audio {

class AudioManager : public engine::Behaviour {
    ENGINE_TYPE(AudioManager, engine::Behaviour, "Halvern.Core.Audio.AudioManager")
public:
    static constexpr const char* kMuteBgmKey = "IsMuteBGM";
    static constexpr const char* kMuteSfxKey = "IsMuteSFX";
    using Key = AudioPlayList::Key;
    // Plays made without a key are registered under this one.
    static Key TypeKey();

    static void Reflect(engine::TypeBuilder<AudioManager>&) {}

    static AudioManager& Instance();
    static void Init(int sfxPoolingCount = 64, int autoClearCondition = 64, int autoClearTargetCount = 32);

    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool mute);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool mute);
    static bool IsPlayingBGM();

    static bool CacheAudio(const std::string& resourcePath, bool preloadData);

    static AudioPlayInfo PlayBGM(const std::string& resourcePath, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    static AudioPlayInfo PlayBGM(engine::AudioClip* clip, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    static AudioPlayInfo PlayBGMList(const std::vector<std::string>& resourcePaths, float volume = 1, float pitch = 1,
                                     bool loop = true);
    static void StopBGMList();

    static AudioPlayInfo PlaySFX(const std::string& resourcePath, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty());
    static AudioPlayInfo PlaySFX(Key key, const std::string& resourcePath, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty());
    static AudioPlayInfo PlaySFX(engine::AudioClip* clip, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty());
    static AudioPlayInfo PlaySFX(Key key, engine::AudioClip* clip, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty());

    static void StopAudio_All();
    static void StopAudio_TargetKey(Key key);
    static void StopAudio_PlayInfo(AudioPlayInfo info) { info.Stop(); }
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    static void SetListener_Position(const glm::vec3& worldPosition);
    static void SetListener_AutoPositioning(engine::Transform* target);

    void SetMute(bool isBGM, bool mute);

    // For tests and tools.
    engine::AudioSource* Bgm() const { return _bgm.Get(); }
    engine::AudioListener* Listener() const { return _listener.Get(); }
    const std::vector<engine::Ref<engine::AudioSource>>& SfxPool() const { return _sfxPool; }
    Halvern::Core::Audio::CacheAudio& Cache() { return *_cachedAudio; }
    AudioPlayList& PlayList() { return _playList; }
    bool IsPlayListRunning() const { return _playListRoutine.IsRunning(); }

private:
    void Build(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);
    engine::AudioClip* Resolve(const std::string& path, ClipInfo** info);
    AudioPlayInfo StartBgm(engine::AudioClip* clip, ClipInfo* info, float volume, float pitch, bool loop, float delay);
    AudioPlayInfo StartSfx(Key key, engine::AudioClip* clip, ClipInfo* info, float volume, float pitch, bool loop,
                           float delay, const PlayOption3D& option3D);
    engine::AudioSource* GetSource();
    void EndPlayList();
    engine::Routine PlayListRoutine(std::vector<std::string> paths, float volume, float pitch, bool loop);
    engine::Routine FollowRoutine(engine::Ref<engine::Transform> target);

    engine::Ref<engine::AudioListener> _listener;
    engine::Ref<engine::AudioSource> _bgm;
    std::vector<engine::Ref<engine::AudioSource>> _sfxPool;
    std::unique_ptr<Halvern::Core::Audio::CacheAudio> _cachedAudio;
    AudioPlayList _playList;
    engine::RoutineHandle _playListRoutine;
    engine::RoutineHandle _followerRoutine;
    int _lastPlayedIndex = -1;
};

}  // namespace Halvern::Core::Audio

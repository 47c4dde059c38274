/*
 * Plays music on one dedicated source and sound effects on a fixed pool of sources, all under one
 * object kept in the scene that survives loads. The static calls go through Instance, which builds
 * the manager on first need. A path is first resolved to a clip by the cache, then StartBgm or
 * StartSfx sets up a source, starts it and records it in the play list under a key. Playlists and
 * listener following run as routines, each with one handle, so a new one replaces the old.
 */
#include "sdk/services/audio/AudioManager.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"

namespace Halvern::Core::Audio {

namespace {
struct State {
    engine::Ref<AudioManager> instance;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }
// Only the address of this variable matters: it is the key for music and for effects played
// without a key of their own.
const char g_typeKey = 0;
}  // namespace

AudioManager::Key AudioManager::TypeKey() { return &g_typeKey; }

AudioManager& AudioManager::Instance() {
    // Builds with the default sizes. To choose other sizes, call Init before anything else that
    // reaches Instance.
    if (!TheState().instance) Init();
    return *TheState().instance;
}

void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    // A second Init changes nothing, even with other arguments.
    if (TheState().instance) return;
    engine::World& world = engine::World::Get();
    engine::TypeRegistry::Register<AudioManager>();
    engine::Object& root = world.CreateObject("AudioManager", &world.DontDestroyScene());
    AudioManager& m = root.AddComponent<AudioManager>();
    TheState().instance = &m;
    m.Build(sfxPoolingCount, autoClearCondition, autoClearTargetCount);
}

void AudioManager::Build(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    engine::World& world = object().world();
    engine::Scene* scene = &world.DontDestroyScene();
    // Creates a named object in the persistent scene and parents it, so the sources and the
    // listener live as long as the root.
    auto child = [&](const std::string& name, engine::Transform& parent) -> engine::Object& {
        engine::Object& o = world.CreateObject(name, scene);
        o.transform().SetParent(&parent, false);
        return o;
    };
    _listener = &child("Listener", transform()).AddComponent<engine::AudioListener>();
    engine::AudioSource& bgm = child("BGM", transform()).AddComponent<engine::AudioSource>();
    bgm.SetSpatialBlend(0);
    bgm.SetPriority(200);
    bgm.SetPlayOnAwake(false);
    _bgm = &bgm;
    engine::Object& pool = child("SFXPool", transform());
    for (int i = 0; i < sfxPoolingCount; ++i) {
        char name[16];
        // Two digits at least, so the pool reads SFX_00, SFX_01 and so on.
        std::snprintf(name, sizeof name, "SFX_%02d", i);
        engine::AudioSource& s = child(name, pool.transform()).AddComponent<engine::AudioSource>();
        s.SetPlayOnAwake(false);
        _sfxPool.emplace_back(&s);
    }
    _cachedAudio = std::make_unique<Halvern::Core::Audio::CacheAudio>(autoClearCondition, autoClearTargetCount);
    _lastPlayedIndex = -1;
    // The saved mutes are applied last, because SetMute acts on the music source and the pool made
    // above.
    if (engine::Prefs::GetInt(kMuteBgmKey, 0) == 1) SetMute(true, true);
    if (engine::Prefs::GetInt(kMuteSfxKey, 0) == 1) SetMute(false, true);
}

// Changes the sources only and saves nothing; SetIsMuteBGM and SetIsMuteSFX also write the
// preference.
void AudioManager::SetMute(bool isBGM, bool mute) {
    if (isBGM) {
        if (_bgm) _bgm->SetMute(mute);
        return;
    }
    for (auto& s : _sfxPool)
        if (s) s->SetMute(mute);
}

// Reads the preference alone, so asking does not build the manager.
bool AudioManager::IsMuteBGM() { return engine::Prefs::GetInt(kMuteBgmKey, 0) == 1; }
void AudioManager::SetIsMuteBGM(bool mute) {
    // Saved first, so if Instance has to build the manager now, Build already reads the new value.
    engine::Prefs::SetInt(kMuteBgmKey, mute ? 1 : 0);
    Instance().SetMute(true, mute);
}
bool AudioManager::IsMuteSFX() { return engine::Prefs::GetInt(kMuteSfxKey, 0) == 1; }
void AudioManager::SetIsMuteSFX(bool mute) {
    engine::Prefs::SetInt(kMuteSfxKey, mute ? 1 : 0);
    Instance().SetMute(false, mute);
}

bool AudioManager::IsPlayingBGM() {
    engine::AudioSource* bgm = Instance()._bgm.Get();
    return bgm && bgm->isPlaying();
}

bool AudioManager::CacheAudio(const std::string& resourcePath, bool preloadData) {
    return Instance()._cachedAudio->Cache(resourcePath, preloadData);
}

// Sets info to null when the cache has no entry for the path. The clip can be null as well, and
// the Start methods accept that.
engine::AudioClip* AudioManager::Resolve(const std::string& path, ClipInfo** info) {
    *info = _cachedAudio->GetClipInfo(path, false);
    return *info ? (*info)->Clip() : nullptr;
}

void AudioManager::EndPlayList() {
    if (_playListRoutine.IsRunning()) StopRoutine(_playListRoutine);
    _playListRoutine = {};
}

AudioPlayInfo AudioManager::StartBgm(engine::AudioClip* clip, ClipInfo* info, float volume, float pitch, bool loop,
                                     float delay) {
    // The playlist ends first, or its routine would see the music stop and start its next clip
    // over this one. The stop comes before the clip check, so a path that cannot be resolved
    // silences the current music and returns an empty record.
    EndPlayList();
    if (_bgm) _bgm->Stop();
    if (!clip || !_bgm) return {};
    _bgm->SetVolume(volume);
    _bgm->SetPitch(pitch);
    _bgm->SetLoop(loop);
    _bgm->SetClip(clip);
    if (delay > 0)
        _bgm->PlayDelayed(delay);
    else
        _bgm->Play();
    if (info) info->Chain(_bgm.Get());
    AudioPlayInfo record(_bgm.Get(), delay);
    _playList.AddPlayDict(TypeKey(), record);
    return record;
}

AudioPlayInfo AudioManager::PlayBGM(const std::string& resourcePath, float volume, float pitch, bool loop, float delay,
                                    bool) {
    AudioManager& m = Instance();
    ClipInfo* info = nullptr;
    engine::AudioClip* clip = m.Resolve(resourcePath, &info);
    return m.StartBgm(clip, info, volume, pitch, loop, delay);
}

AudioPlayInfo AudioManager::PlayBGM(engine::AudioClip* clip, float volume, float pitch, bool loop, float delay, bool) {
    return Instance().StartBgm(clip, nullptr, volume, pitch, loop, delay);
}

// The paths are taken by value, because the routine outlives the call that started it and a
// reference could dangle.
engine::Routine AudioManager::PlayListRoutine(std::vector<std::string> paths, float volume, float pitch, bool loop) {
    // All paths are resolved before the first clip plays; empty and unresolved ones are dropped.
    // Refs are held because a clip may be gone by the time its turn comes.
    std::vector<engine::Ref<engine::AudioClip>> clips;
    for (const std::string& p : paths) {
        if (p.empty()) continue;
        ClipInfo* info = nullptr;
        if (engine::AudioClip* c = Resolve(p, &info)) clips.emplace_back(c);
    }
    std::size_t index = 0;
    std::size_t failedInRow = 0;
    while (!clips.empty()) {
        engine::AudioClip* clip = clips[index].Get();
        // With three clips the index goes 0, 1, 2 and back to 0. The value of last belongs to the
        // clip about to play, so it is worked out before the index moves on.
        const bool last = index + 1 >= clips.size();
        index = last ? 0 : index + 1;
        bool started = false;
        if (clip && _bgm) {
            _bgm->Stop();
            _bgm->SetVolume(volume);
            _bgm->SetPitch(pitch);
            // Looping the source would keep isPlaying true, and the routine would never reach the
            // next clip.
            _bgm->SetLoop(false);
            _bgm->SetClip(clip);
            _bgm->Play();
            started = _bgm->isPlaying();
        }
        if (started) {
            failedInRow = 0;
            // Waits at least one frame for each started clip, so even a clip that ends at once
            // cannot make this loop run on without yielding.
            co_await engine::NextFrame();
            // Also ends when the music source is gone; the following rounds then count as failures
            // and end the list.
            co_await engine::While([this] { return _bgm && _bgm->isPlaying(); });
        } else if (++failedInRow >= clips.size()) {
            break;
        }
        if (last && !loop) break;
    }
    _playListRoutine = {};
}

AudioPlayInfo AudioManager::PlayBGMList(const std::vector<std::string>& resourcePaths, float volume, float pitch, bool loop) {
    AudioManager& m = Instance();
    // Only the old routine is ended here; the old music is stopped when the first clip of the new
    // list starts.
    m.EndPlayList();
    m._playListRoutine = m.StartRoutine(m.PlayListRoutine(resourcePaths, volume, pitch, loop));
    AudioPlayInfo record(m._bgm.Get(), 0);
    m._playList.AddPlayDict(TypeKey(), record);
    return record;
}

// Stops the music source whether a list or a single PlayBGM started it.
void AudioManager::StopBGMList() {
    AudioManager& m = Instance();
    m.EndPlayList();
    if (m._bgm) m._bgm->Stop();
}

// Searches for an idle source in a ring, starting after the last one handed out. With four sources
// and last index 2 it tries 3, 0, 1, 2. If all are busy it returns null, so the new sound is
// dropped and no playing one is cut off.
engine::AudioSource* AudioManager::GetSource() {
    const int n = static_cast<int>(_sfxPool.size());
    int start = _lastPlayedIndex + 1;
    if (start < 0 || start >= n) start = 0;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        engine::AudioSource* s = _sfxPool[i].Get();
        if (s && !s->isPlaying()) {
            _lastPlayedIndex = i;
            return s;
        }
    }
    engine::Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return nullptr;
}

AudioPlayInfo AudioManager::StartSfx(Key key, engine::AudioClip* clip, ClipInfo* info, float volume, float pitch,
                                     bool loop, float delay, const PlayOption3D& option3D) {
    // Checked before GetSource, so a missing clip neither moves the ring on nor logs a pool
    // warning.
    if (!clip) return {};
    engine::AudioSource* s = GetSource();
    if (!s) return {};
    // A pooled source still has the settings of its last sound, so each one is written again,
    // including the 3D option, where an empty one is replaced by the default.
    s->SetClip(clip);
    s->SetVolume(volume);
    s->SetPitch(pitch);
    s->SetLoop(loop);
    (option3D == PlayOption3D::Empty() ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyOption(s);
    if (delay > 0)
        s->PlayDelayed(delay);
    else
        s->Play();
    if (info) info->Chain(s);
    AudioPlayInfo record(s, delay);
    // A null key falls back to the shared one.
    _playList.AddPlayDict(key ? key : TypeKey(), record);
    return record;
}

AudioPlayInfo AudioManager::PlaySFX(const std::string& path, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(TypeKey(), path, volume, pitch, loop, delay, option3D);
}
AudioPlayInfo AudioManager::PlaySFX(Key key, const std::string& path, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    AudioManager& m = Instance();
    ClipInfo* info = nullptr;
    engine::AudioClip* clip = m.Resolve(path, &info);
    return m.StartSfx(key, clip, info, volume, pitch, loop, delay, option3D);
}
AudioPlayInfo AudioManager::PlaySFX(engine::AudioClip* clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return Instance().StartSfx(TypeKey(), clip, nullptr, volume, pitch, loop, delay, option3D);
}
AudioPlayInfo AudioManager::PlaySFX(Key key, engine::AudioClip* clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return Instance().StartSfx(key, clip, nullptr, volume, pitch, loop, delay, option3D);
}

void AudioManager::StopAudio_All() {
    AudioManager& m = Instance();
    // A playlist would otherwise start its next clip once it sees the music stopped.
    m.EndPlayList();
    m._playList.StopAll();
}

void AudioManager::StopAudio_TargetKey(Key key) { Instance()._playList.StopKey(key); }

void AudioManager::ClearAudio_All() {
    // Playback is stopped before the cached clips are cleared.
    StopAudio_All();
    Instance()._cachedAudio->ClearAudio_All();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    Instance()._cachedAudio->ClearAudio_BasedOnPriority(targetRemaingCount);
}

// While a follow routine runs, the position set here lasts only until its next step.
void AudioManager::SetListener_Position(const glm::vec3& worldPosition) {
    if (engine::AudioListener* l = Instance()._listener.Get()) l->object().transform().SetPosition(worldPosition);
}

engine::Routine AudioManager::FollowRoutine(engine::Ref<engine::Transform> target) {
    if (!_listener) {
        engine::Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
        co_return;
    }
    if (!target) {
        engine::Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");
        co_return;
    }
    // Copies the target's position once a frame and ends when the listener or the target is gone,
    // leaving the listener, if it still exists, at its last place.
    while (_listener && target) {
        _listener->object().transform().SetPosition(target->position());
        co_await engine::NextFrame();
    }
    _followerRoutine = {};
}

void AudioManager::SetListener_AutoPositioning(engine::Transform* target) {
    AudioManager& m = Instance();
    // The old routine is stopped first, or two would move the listener in turn. Passing null
    // therefore ends the following: the new routine logs a warning and returns.
    if (m._followerRoutine.IsRunning()) m.StopRoutine(m._followerRoutine);
    m._followerRoutine = m.StartRoutine(m.FollowRoutine(engine::Ref<engine::Transform>(target)));
}

}  // namespace Halvern::Core::Audio

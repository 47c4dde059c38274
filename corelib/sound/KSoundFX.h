#pragma once
// The 2D sound-effect player: a ring of maxSFX audio sources ("SFX_1" ...) used round-robin, a
// registry of clips by name, and the commands "PlaySFX" ("id": clip name) and "AddSFX" ("clip":
// one clip, else "clips": a list) through which the rest of the program plays sounds.
//
// The first instance to wake serves (and is kept across scene loads). A later instance adds its
// clips to the serving one's registry ("ClipName <name> existed!" for a name already there; the
// first stays) and takes them out again when destroyed. When the serving one is destroyed its
// commands are removed and Play logs an error until another one wakes.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "corelib/core/KApi.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class KSoundFX : public engine::Behaviour {
    ENGINE_TYPE(KSoundFX, engine::Behaviour, "KSoundFX")
public:
    static void Reflect(engine::TypeBuilder<KSoundFX>& t) {
        t.Field("maxSFX", &KSoundFX::maxSFX).Field("clips", &KSoundFX::clips);
    }

    int maxSFX = 5;  // [Limit: >= 1] sources in the ring
    std::vector<engine::Ref<engine::AudioClip>> clips;

    static void Play(const std::string& clipName);
    static KSoundFX* api();

    void InternalPlay(const std::string& clipName);
    void InternalAdd(engine::AudioClip* clip, const std::string& clipName = {});
    void InternalRemove(const engine::AudioClip* clip);
    void InternalRemove(const std::vector<engine::Ref<engine::AudioClip>>& list);

    const std::vector<engine::Ref<engine::AudioSource>>& audioPool() const { return _audioPool; }
    const std::map<std::string, engine::Ref<engine::AudioClip>>& clipMap() const { return _clipMap; }
    int playingIdx() const { return _playingIdx; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::any CmdPlaySFX(const KApi::Args& args);
    std::any CmdAddSFX(const KApi::Args& args);

    std::vector<engine::Ref<engine::AudioSource>> _audioPool;
    std::map<std::string, engine::Ref<engine::AudioClip>> _clipMap;
    int _playingIdx = -1;
};

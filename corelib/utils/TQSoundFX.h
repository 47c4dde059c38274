#pragma once
// A registry of audio clips played as pooled one-shot 3D sounds: each play takes an audio source
// from the pool "Sfx3D", places it, plays the clip and, after the clip's length in real time
// (sound keeps real time whatever the time scale), stops it and gives it back.
//
// The first instance to wake serves Play and is kept across scene loads. A later instance adds
// its clips to the serving one's registry (a name already there warns "ClipName <name>
// existed!" and keeps the first) and takes them out again when it is destroyed. Play before any
// instance woke, or after the serving one was destroyed, logs an error and plays nothing.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Vellmark::Utils {

class TQSoundFX : public engine::Behaviour {
    ENGINE_TYPE(TQSoundFX, engine::Behaviour, "Vellmark.Utils.TQSoundFX")
public:
    static constexpr const char* POOL_ID = "Sfx3D";

    static void Reflect(engine::TypeBuilder<TQSoundFX>& t) { t.Field("clips", &TQSoundFX::clips); }

    std::vector<engine::Ref<engine::AudioClip>> clips;

    static void Play(const std::string& clipName, const glm::vec3& position, float volume = 1.f);
    static TQSoundFX* api();

    void InternalPlay(const std::string& clipName, const glm::vec3& position, float volume);
    void Add(engine::AudioClip* clip, const std::string& name = {});
    void Remove(const engine::AudioClip* clip);
    const std::map<std::string, engine::Ref<engine::AudioClip>>& clipMap() const { return _clipMap; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, engine::Ref<engine::AudioClip>> _clipMap;
};

}  // namespace Vellmark::Utils

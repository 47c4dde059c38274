#pragma once
// The game's own sound effects: four clip arrays (money, treatment, interface, one-shot; indexed
// by the SFX constants) played on their audio sources.
//
// An index outside its array, or a missing source, plays nothing and logs one warning naming the
// array and the index. A looping treatment sound blocks every other treatment sound until
// StopTreatmentAudio.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/common/Singleton.h"

namespace hospital {

class AudioManager : public Singleton<AudioManager> {
    ENGINE_TYPE(AudioManager, Singleton<AudioManager>, "hospital.AudioManager")
public:
    static void Reflect(engine::TypeBuilder<AudioManager>& t);

    // Money source: looping off, stop, the money clip once.
    void PlayMoneySFX(int sfxNum);
    // Money source: MONEY_FLY looping (restarted by a second call).
    void PlayMoneyFlySFX();
    void StopMoneySFX();
    // Nothing while a looping treatment sound plays; one-time sounds may overlap.
    void PlayTreatmentSFX(int sfxNum, bool isLoop);
    void StopTreatmentAudio();
    void PlayUISFX(int sfxNum);
    void PlayOneShotSFX(int sfxNum);
    bool IsSFXLooping() const { return _isSFXLooping; }

private:
    engine::AudioClip* Clip(const std::vector<engine::Ref<engine::AudioClip>>& pool, const char* name, int index) const;

    std::vector<engine::Ref<engine::AudioClip>> _moneySFXPool;
    std::vector<engine::Ref<engine::AudioClip>> _treatmentSFXPool;
    std::vector<engine::Ref<engine::AudioClip>> _UISFXPool;
    std::vector<engine::Ref<engine::AudioClip>> _oneshotSFXPool;
    engine::Ref<engine::AudioSource> _moneyAudioSource;
    engine::Ref<engine::AudioSource> _uninterruptedAudioSource;
    engine::Ref<engine::AudioSource> _treatmentAudioSource;
    engine::Ref<engine::AudioSource> _UIAudioSource;
    bool _isSFXLooping = false;
};

}  // namespace hospital

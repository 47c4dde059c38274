/*
 * Plays clips by index on four separate sources, so that one group does not cut off another. Each
 * play method resolves its index through Clip and gives up if the clip or source is missing. Money
 * sounds replace one another on their source, while interface and one-shot sounds are layered.
 * Treatment sounds are also governed by _isSFXLooping, which a loop sets and only
 * StopTreatmentAudio clears.
 */
#include "game/managers/AudioManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/common/SFX.h"

namespace hospital {

void AudioManager::Reflect(engine::TypeBuilder<AudioManager>& t) {
    t.Field("_moneySFXPool", &AudioManager::_moneySFXPool)
        .Field("_treatmentSFXPool", &AudioManager::_treatmentSFXPool)
        .Field("_UISFXPool", &AudioManager::_UISFXPool)
        .Field("_oneshotSFXPool", &AudioManager::_oneshotSFXPool)
        .Field("_moneyAudioSource", &AudioManager::_moneyAudioSource)
        .Field("_uninterruptedAudioSource", &AudioManager::_uninterruptedAudioSource)
        .Field("_treatmentAudioSource", &AudioManager::_treatmentAudioSource)
        .Field("_UIAudioSource", &AudioManager::_UIAudioSource)
        .Method("PlayUISFX", &AudioManager::PlayUISFX)
        .Method("PlayOneShotSFX", &AudioManager::PlayOneShotSFX);
}

engine::AudioClip* AudioManager::Clip(const std::vector<engine::Ref<engine::AudioClip>>& pool, const char* name,
                                      int index) const {
    // Checks the range before indexing and also rejects an empty slot inside it. With four clips,
    // 0 to 3 pass and both -1 and 4 are logged.
    if (index < 0 || index >= static_cast<int>(pool.size()) || !pool[static_cast<std::size_t>(index)]) {
        engine::Log::Warning(std::string("AudioManager: no ") + name + " clip " + std::to_string(index));
        return nullptr;
    }
    return pool[static_cast<std::size_t>(index)].Get();
}

void AudioManager::PlayMoneySFX(int sfxNum) {
    auto* source = _moneyAudioSource.Get();
    auto* clip = Clip(_moneySFXPool, "money", sfxNum);
    if (!source || !clip) return;
    // PlayMoneyFlySFX leaves this same source looping, so looping has to be switched off here or
    // the single sound would repeat.
    source->SetLoop(false);
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

void AudioManager::PlayMoneyFlySFX() {
    auto* source = _moneyAudioSource.Get();
    auto* clip = Clip(_moneySFXPool, "money", SFX::MONEY_FLY);
    if (!source || !clip) return;
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
}

void AudioManager::StopMoneySFX() {
    if (auto* source = _moneyAudioSource.Get()) {
        source->SetLoop(false);
        source->Stop();
    }
}

void AudioManager::PlayTreatmentSFX(int sfxNum, bool isLoop) {
    // Tested before the clip lookup, so a blocked call logs nothing even with a bad index. A
    // second looping request is refused as well and does not replace the first.
    if (_isSFXLooping) return;
    auto* source = _treatmentAudioSource.Get();
    auto* clip = Clip(_treatmentSFXPool, "treatment", sfxNum);
    if (!source || !clip) return;
    // Set only after source and clip are known to exist; if a failed loop set it, every later
    // treatment sound would be blocked with nothing playing.
    _isSFXLooping = isLoop;
    if (isLoop) {
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
    } else {
        source->PlayOneShot(clip);
    }
}

void AudioManager::StopTreatmentAudio() {
    // Cleared even without a source, so the block is lifted in any case.
    _isSFXLooping = false;
    if (auto* source = _treatmentAudioSource.Get()) {
        source->SetLoop(false);
        source->Stop();
    }
}

void AudioManager::PlayUISFX(int sfxNum) {
    // The clip is looked up whether or not there is a source, so a bad index is logged either way.
    auto* source = _UIAudioSource.Get();
    auto* clip = Clip(_UISFXPool, "interface", sfxNum);
    if (source && clip) source->PlayOneShot(clip);
}

void AudioManager::PlayOneShotSFX(int sfxNum) {
    auto* source = _uninterruptedAudioSource.Get();
    auto* clip = Clip(_oneshotSFXPool, "one-shot", sfxNum);
    if (source && clip) source->PlayOneShot(clip);
}

}  // namespace hospital

/*
 * Keeps the music, sound effect and haptic switches and mirrors each in the saved preferences. A
 * toggle flips its switch, passes the volume to the audio sources if it has any, and saves the
 * result. Start writes missing keys as on and replays the toggle for each setting saved as off.
 */
#include "game/managers/SettingsManager.h"

#include "engine/io/Prefs.h"

namespace hospital {

void SettingsManager::Reflect(engine::TypeBuilder<SettingsManager>& t) {
    t.Field("_bgm", &SettingsManager::_bgm)
        .Field("_sfx", &SettingsManager::_sfx)
        .Method("ToggleBGMVolume", &SettingsManager::ToggleBGMVolume)
        .Method("ToggleSFXVolume", &SettingsManager::ToggleSFXVolume)
        .Method("ToggleHaptic", &SettingsManager::ToggleHaptic);
}

bool SettingsManager::HapticAllowed() {
    // Without a settings manager, haptics count as allowed.
    auto* settings = Instance();
    return !settings || settings->IsHapticOn();
}

void SettingsManager::Start() {
    using engine::Prefs;
    // The toggle flips the current value, so this relies on the switch still being on here: a
    // saved 0 turns it off, sets volume 0 and saves 0 again. Only an exact 0 counts as off.
    if (!Prefs::HasKey(kBGMVolume)) Prefs::SetFloat(kBGMVolume, 1.f);
    else if (Prefs::GetFloat(kBGMVolume, 1.f) == 0.f) ToggleBGMVolume();
    if (!Prefs::HasKey(kSFXVolume)) Prefs::SetFloat(kSFXVolume, 1.f);
    else if (Prefs::GetFloat(kSFXVolume, 1.f) == 0.f) ToggleSFXVolume();
    if (!Prefs::HasKey(kHapticOn)) Prefs::SetInt(kHapticOn, 1);
    else if (Prefs::GetInt(kHapticOn, 1) == 0) ToggleHaptic();
}

void SettingsManager::ToggleBGMVolume() {
    _isBGMOn = !_isBGMOn;
    const float volume = _isBGMOn ? 1.f : 0.f;
    if (auto* bgm = _bgm.Get()) bgm->SetVolume(volume);
    engine::Prefs::SetFloat(kBGMVolume, volume);
}

void SettingsManager::ToggleSFXVolume() {
    _isSFXOn = !_isSFXOn;
    const float volume = _isSFXOn ? 1.f : 0.f;
    for (auto& source : _sfx)
        if (auto* s = source.Get()) s->SetVolume(volume);
    // The first source's volume is what is stored; without sources the switch itself.
    float stored = volume;
    // An empty first reference also leaves the switch's volume as the stored value.
    if (!_sfx.empty() && _sfx.front()) stored = _sfx.front()->volume();
    engine::Prefs::SetFloat(kSFXVolume, stored);
}

void SettingsManager::ToggleHaptic() {
    _isHapticOn = !_isHapticOn;
    engine::Prefs::SetInt(kHapticOn, _isHapticOn ? 1 : 0);
}

}  // namespace hospital

#pragma once
// The player's three switches (music, sound effects, haptics): applied to the music source and to
// every effect source, stored at once under "BGMVolume" (float 1 or 0), "SFXVolume" (float 1 or 0)
// and "HapticOn" (int 1 or 0). A missing key means on and is written as on when the manager starts.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/common/Singleton.h"

namespace hospital {

class SettingsManager : public Singleton<SettingsManager> {
    ENGINE_TYPE(SettingsManager, Singleton<SettingsManager>, "hospital.SettingsManager")
public:
    static constexpr const char* kBGMVolume = "BGMVolume";
    static constexpr const char* kSFXVolume = "SFXVolume";
    static constexpr const char* kHapticOn = "HapticOn";

    static void Reflect(engine::TypeBuilder<SettingsManager>& t);

    bool IsHapticOn() const { return _isHapticOn; }
    bool IsBGMOn() const { return _isBGMOn; }
    bool IsSFXOn() const { return _isSFXOn; }
    void ToggleBGMVolume();
    void ToggleSFXVolume();
    void ToggleHaptic();

    // Whether haptic taps may be given: the manager's switch, on when there is no manager.
    static bool HapticAllowed();

protected:
    void Start() override;

private:
    bool _isHapticOn = true;
    engine::Ref<engine::AudioSource> _bgm;
    bool _isBGMOn = true;
    std::vector<engine::Ref<engine::AudioSource>> _sfx;  // [Limit: at least one]
    bool _isSFXOn = true;
};

}  // namespace hospital

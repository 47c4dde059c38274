/*
 * Keeps a switch's look in step with a stored setting. Both a click and a stored "off" at start
 * run MoveCircle, which slides the knob, flips _isOn and recolours the bar; only the click also
 * tells SettingsManager. _canToggle bars a second slide while one runs.
 */
#include "game/ui/SettingsToggle.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "game/managers/SettingsManager.h"

namespace hospital {

void SettingsToggle::Reflect(engine::TypeBuilder<SettingsToggle>& t) {
    t.Field("_toggleType", &SettingsToggle::_toggleType)
        .Field("_bar", &SettingsToggle::_bar)
        .Field("_circle", &SettingsToggle::_circle)
        .Field("_onColor", &SettingsToggle::_onColor)
        .Field("_offColor", &SettingsToggle::_offColor)
        .Field("_onText", &SettingsToggle::_onText)
        .Field("_offText", &SettingsToggle::_offText)
        .Method("ToggleButton", &SettingsToggle::ToggleButton);
}

void SettingsToggle::Start() {
    using engine::Prefs;
    // The switch begins as on, so only a stored zero needs a slide. A volume above zero, such as
    // 0.3, counts as on.
    bool off = false;
    if (_toggleType == 0 || _toggleType == 1) {
        const char* key = _toggleType == 0 ? SettingsManager::kBGMVolume : SettingsManager::kSFXVolume;
        if (!Prefs::HasKey(key)) Prefs::SetFloat(key, 1.f);
        else off = Prefs::GetFloat(key, 1.f) == 0.f;
    } else {
        if (!Prefs::HasKey(SettingsManager::kHapticOn)) Prefs::SetInt(SettingsManager::kHapticOn, 1);
        else off = Prefs::GetInt(SettingsManager::kHapticOn, 1) == 0;
    }
    if (off) ToggleButtonInitial();
}

void SettingsToggle::ToggleButton() {
    if (!_canToggle) return;
    StartRoutine(MoveCircle());
    auto* settings = SettingsManager::Instance();
    if (!settings) return;
    if (_toggleType == 0) settings->ToggleBGMVolume();
    else if (_toggleType == 1) settings->ToggleSFXVolume();
    else settings->ToggleHaptic();
}

// Moves the switch without calling the manager; going through ToggleButton would flip the stored
// setting at each start.
void SettingsToggle::ToggleButtonInitial() {
    if (_canToggle) StartRoutine(MoveCircle());
}

engine::Routine SettingsToggle::MoveCircle() {
    // A second slide begun midway would take the knob's passing position as its start and mirror
    // that, losing the true end points.
    _canToggle = false;
    constexpr float kDuration = 0.1f;
    const glm::vec2 start = _circle ? _circle->anchoredPosition() : glm::vec2(0.f);
    // Mirrored about the anchor: a knob at x = 30 goes to -30, and the next slide brings it back.
    const glm::vec2 end(-start.x, start.y);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        if (_circle) _circle->SetAnchoredPosition(start + (end - start) * std::clamp(elapsed / kDuration, 0.f, 1.f));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The last frame rarely lands on exactly 0.1 s, so the end is set outright; the next slide
    // mirrors this position.
    if (_circle) _circle->SetAnchoredPosition(end);
    _isOn = !_isOn;
    // The bar and texts read _isOn, so they are updated after the flip.
    ToggleBar();
    _canToggle = true;
}

void SettingsToggle::ToggleBar() {
    if (_bar) _bar->SetColor(_isOn ? _onColor : _offColor);
    if (_onText) _onText->SetActive(_isOn);
    if (_offText) _offText->SetActive(!_isOn);
}

}  // namespace hospital

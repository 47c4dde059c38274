/*
 * Keeps the switch's state, its graphic and its group in step. User clicks and both public setters
 * go through Set, which stores the value, lets the group turn the others off, updates the graphic
 * and only then runs onValueChanged. The group holds a toggle from enabling until disabling.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* g) {
    if (auto* old = _group.Get()) old->UnregisterToggle(*this);
    _group.Reset(g);
    if (g && IsActive()) {
        g->RegisterToggle(*this);
        if (_isOn) g->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    if (auto* g = _group.Get()) {
        g->RegisterToggle(*this);
        // The false makes the others go off without running their onValueChanged.
        if (_isOn) g->NotifyToggleOn(*this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (auto* g = _group.Get()) g->UnregisterToggle(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    ToggleGroup* g = _group.Get();
    // Refuses to switch off the group's last toggle that is on.
    if (!on && g && g->isActiveAndEnabled() && !g->allowSwitchOff && g->ActiveToggles().size() == 1 &&
        g->ActiveToggles().front() == this)
        return;
    // Stored before the group is told: when B comes on while A is on, ActiveToggles then holds
    // both, so the guard above lets A go off.
    _isOn = on;
    if (on && g && g->isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
    if (auto* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace engine::ui

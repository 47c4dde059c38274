/*
 * Holds references to toggles that add and remove themselves, and switches them through their own
 * setters, so each setter's group check and notices still apply.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle& t) {
    for (auto& r : _toggles)
        if (r.Get() == &t) return;
    _toggles.push_back(Ref<Toggle>(t));
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
    // Sweeps out references that have gone empty along with the toggle that leaves.
    std::erase_if(_toggles, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
    // The setters can run listeners that add or remove toggles; looping over a copy keeps the
    // iteration valid when _toggles changes.
    auto snapshot = _toggles;
    for (auto& r : snapshot) {
        Toggle* t = r.Get();
        if (!t || t == &on || !t->isOn()) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

// Picks by isOn, in the order of registration; Toggle's guard compares the first entry with
// itself.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : _toggles)
        if (r && r->isOn()) out.push_back(r.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Toggle::Set refuses to turn off the last toggle while this is false, so it is raised for the
    // loop and put back after.
    allowSwitchOff = true;
    auto snapshot = _toggles;
    for (auto& r : snapshot) {
        if (!r) continue;
        if (sendCallback) r->SetIsOn(false);
        else r->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

}  // namespace engine::ui

#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off. Unless switching off
// is allowed, the one that is on cannot be turned off by a click.
#include <vector>

#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public UiBehaviour {
    ENGINE_TYPE(ToggleGroup, UiBehaviour, "engine.ui.ToggleGroup")
public:
    static void Reflect(TypeBuilder<ToggleGroup>& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

    void RegisterToggle(Toggle& t);
    void UnregisterToggle(Toggle& t);
    // Turns every other toggle of the group off (with their notices).
    void NotifyToggleOn(Toggle& on, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

    bool allowSwitchOff = false;

private:
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine::ui

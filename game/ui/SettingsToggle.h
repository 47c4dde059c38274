#pragma once
// An on/off switch of the settings panel (0 music, 1 sound effects, any other value haptics). Its
// knob slides to the mirrored side in 0.1 s; a click while it slides is ignored. At start it
// shows the stored setting without touching it; a missing key is stored as on.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hospital {

class SettingsToggle : public engine::Behaviour {
    ENGINE_TYPE(SettingsToggle, engine::Behaviour, "hospital.SettingsToggle")
public:
    static void Reflect(engine::TypeBuilder<SettingsToggle>& t);

    void ToggleButton();
    void ToggleButtonInitial();
    bool IsOn() const { return _isOn; }
    bool CanToggle() const { return _canToggle; }

protected:
    void Start() override;

private:
    engine::Routine MoveCircle();
    void ToggleBar();

    int _toggleType = 0;
    bool _isOn = true;
    engine::Ref<engine::ui::Image> _bar;
    engine::Ref<engine::ui::RectTransform> _circle;
    engine::Color _onColor = engine::Color::White();
    engine::Color _offColor = engine::Color::White();
    engine::Ref<engine::Object> _onText;
    engine::Ref<engine::Object> _offText;
    bool _canToggle = true;
};

}  // namespace hospital

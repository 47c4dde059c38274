#pragma once
// An on/off switch: a click flips it (unless its group forbids switching the last one off); its
// graphic (the check mark) is shown while it is on; onValueChanged runs with the new value after
// every change.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Toggle, Selectable, "engine.ui.Toggle")
public:
    static void Reflect(TypeBuilder<Toggle>& t) {
        t.Field("isOn", &Toggle::_isOn).Field("graphic", &Toggle::_graphic).Field("group", &Toggle::_group);
    }

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* g);
    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* g) { _graphic.Reset(g); }

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

    Event<bool> onValueChanged;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};

}  // namespace engine::ui

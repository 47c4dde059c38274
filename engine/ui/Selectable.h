#pragma once
// Base of the controls: whether it can be used (its own flag and every canvas group above it,
// up to one that ignores its parents) and whether the pointer is holding it down.
// A control that cannot be used still takes pointer hits (it blocks what is under it).
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class Selectable : public UiBehaviour, public IPointerDownHandler, public IPointerUpHandler {
    ENGINE_TYPE(Selectable, UiBehaviour, "engine.ui.Selectable")
public:
    static void Reflect(TypeBuilder<Selectable>& t) {
        t.Field("interactable", &Selectable::_interactable).Field("targetGraphic", &Selectable::_targetGraphic);
    }

    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool IsInteractable() const;
    bool IsPressed() const { return _pointerDown && IsInteractable(); }
    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g) { _targetGraphic.Reset(g); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override { _pointerDown = false; }

protected:
    bool _interactable = true;
    bool _pointerDown = false;
    Ref<Graphic> _targetGraphic;
};

}  // namespace engine::ui

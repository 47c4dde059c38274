#pragma once
// Base of the UI components: a behaviour that lives on a RectTransform (adding one to an object
// swaps its plain transform for a RectTransform, keeping pose, parent and children).
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class UiBehaviour : public Behaviour {
    ENGINE_TYPE(UiBehaviour, Behaviour, "engine.ui.UiBehaviour")
public:
    // Enabled, awake and its object active.
    bool IsActive() const { return isActiveAndEnabled(); }
    RectTransform& rectTransform() const;

protected:
    void OnAttached() override;
};

}  // namespace engine::ui

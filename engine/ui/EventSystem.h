#pragma once
// Routes pointers to UI handlers. Each frame, after input is latched and the canvases are laid
// out, the current event system (the most recently enabled one) turns touches (or, without
// touches, the left mouse button and the wheel) into notices for the topmost raycast target under
// the pointer, by canvas sorting order and then draw (sibling) order:
// - press: pointer down to the nearest down handler up the hierarchy; the click candidate is that
//   object, or the nearest click handler; the nearest drag handler gets initialize-potential-drag;
// - move while pressed: once the pointer has moved pixelDragThreshold pixels from the press, the
//   drag handler gets begin-drag, then drag on every move; a drag taken by another object than the
//   pressed one sends pointer up to the pressed one and cancels its click;
// - release: pointer up to the pressed object; click when released over the same click handler;
//   end-drag when a drag began. A drag ends where the pointer is, inside its start or not.
// Canvas groups that do not block raycasts let hits pass. When nothing on a screen-space canvas
// is hit, the world raycaster (when set: physics once it exists) may name a 3D object.
// Without an enabled event system nothing is routed.
#include <functional>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class EventSystem : public Behaviour {
    ENGINE_TYPE(EventSystem, Behaviour, "engine.ui.EventSystem")
public:
    using WorldRaycaster = std::function<Object*(glm::vec2 screenPoint)>;
    static void Reflect(TypeBuilder<EventSystem>& t) { t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

    static EventSystem* current();
    static void SetWorldRaycaster(WorldRaycaster raycaster);

    // The object the pointer is over (UI first, then the world raycaster), or nullptr.
    Object* ObjectUnder(glm::vec2 screenPoint) const;
    bool IsPointerOverObject(int pointerId = -1) const;
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const { return CanvasSystem::RaycastAll(screenPoint); }

    // Direct pointer events (the frame's routing uses them; taps and tests may too).
    void PointerPress(int pointerId, glm::vec2 position);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerRelease(int pointerId, glm::vec2 position);
    void Scroll(glm::vec2 position, glm::vec2 delta);
    const PointerEventData* PointerData(int pointerId) const;

    // Routes this frame's latched input through the current event system.
    static void ProcessFrame();

    void OnEnable() override;
    void OnDisable() override;

    int pixelDragThreshold = 10;  // [Units: px] [Limit: >= 0]

private:
    void Process();
    std::map<int, PointerEventData> _pointers;
    bool _mouseDown = false;
};

}  // namespace engine::ui

/*
 * Turns latched touch, mouse and wheel input into calls on pointer handlers. Process feeds
 * PointerPress, PointerMove and PointerRelease, which share one PointerEventData per pointer id in
 * _pointers: a press fills it, moves update it, a release removes it. A move or release without a
 * press is therefore ignored. The enabled systems stand in one list shared by all instances, kept
 * by OnEnable and OnDisable, and ProcessFrame runs only the one that current picks from it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
namespace {

struct EventState {
    std::vector<Ref<EventSystem>> systems;  // in enable order; the last alive is current
    EventSystem::WorldRaycaster worldRaycaster;
};
Static<EventState> g_state;
EventState& TheState() { return g_state.Get(); }

template <class I>
bool Execute(Object* go, const std::function<void(I&)>& fn) {
    if (!go) return false;
    std::vector<Component*> snapshot;
    for (auto& c : go->components()) snapshot.push_back(c.get());
    bool any = false;
    for (Component* c : snapshot) {
        if (!IsAlive(c)) continue;
        auto* h = dynamic_cast<I*>(c);
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!h || !b || !b->isActiveAndEnabled()) continue;
        // Set before the call, so a handler that throws still counts as found.
        any = true;
        // Caught per handler: the object's other handlers and the caller's remaining steps still
        // run.
        try {
            fn(*h);
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Exception("unknown exception in a pointer handler");
        }
    }
    return any;
}

// Only searches, from go up to the root, and calls nothing. An object whose handlers of this kind
// are all disabled is passed over and its parent tried.
template <class I>
Object* FindHandler(Object* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->object().components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && dynamic_cast<I*>(c.get()) && b->isActiveAndEnabled()) return &t->object();
        }
    }
    return nullptr;
}

// Returns the object that took the notice, or nullptr; objects further up are not called.
template <class I>
Object* ExecuteHierarchy(Object* go, const std::function<void(I&)>& fn) {
    Object* h = FindHandler<I>(go);
    if (h) Execute<I>(h, fn);
    return h;
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& v = TheState().systems;
    // Walks backwards, skipping dead or inactive entries, so an earlier system takes over when the
    // latest one cannot serve.
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (EventSystem* e = it->Get(); e && e->isActiveAndEnabled()) return e;
    return nullptr;
}

void EventSystem::SetWorldRaycaster(WorldRaycaster raycaster) { TheState().worldRaycaster = std::move(raycaster); }

void EventSystem::OnEnable() {
    CanvasSystem::EnsureDriven();
    auto& v = TheState().systems;
    // Drops this system's old entry along with dead ones, so it is listed once and moves to the
    // end.
    std::erase_if(v, [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; });
    v.push_back(Ref<EventSystem>(*this));
}

void EventSystem::OnDisable() {
    std::erase_if(TheState().systems, [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; });
    // Presses in progress are forgotten without pointer up or end-drag.
    _pointers.clear();
    _mouseDown = false;
}

Object* EventSystem::ObjectUnder(glm::vec2 p) const {
    RaycastResult hit = CanvasSystem::Raycast(p);
    if (hit.object) return hit.object;
    if (auto& w = TheState().worldRaycaster) return w(p);
    return nullptr;
}

// A pressed pointer answers from its last raycast. Otherwise only the mouse (id -1) is looked up
// afresh, on canvases alone.
bool EventSystem::IsPointerOverObject(int pointerId) const {
    auto it = _pointers.find(pointerId);
    if (it != _pointers.end()) return it->second.pointerCurrentRaycast.Get() != nullptr;
    return pointerId == -1 && CanvasSystem::Raycast(Input::mousePosition()).object != nullptr;
}

// The result points into _pointers: do not keep it past the pointer's release or this system's
// disabling.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

void EventSystem::PointerPress(int pointerId, glm::vec2 position) {
    PointerEventData& e = _pointers[pointerId];
    // Clears whatever an earlier press with the same id left behind.
    e = PointerEventData{};
    e.pointerId = pointerId;
    e.position = position;
    e.pressPosition = position;
    Object* over = ObjectUnder(position);
    e.pointerCurrentRaycast.Reset(over);
    e.pointerPressRaycast.Reset(over);
    e.eligibleForClick = true;
    Object* pressed = ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // Without a down handler the nearest click handler becomes the pressed object, so click-only
    // objects work. pointerPress is filled after OnPointerDown has run.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(over);
    e.pointerPress.Reset(pressed);
    e.rawPointerPress.Reset(over);
    // Begin-drag and end-drag go to this object too, so it needs an IDragHandler to get them.
    Object* drag = FindHandler<IDragHandler>(over);
    e.pointerDrag.Reset(drag);
    if (drag) Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    PointerEventData& e = it->second;
    // Must come before position is overwritten: from (100, 100) to (104, 103) gives (4, 3).
    e.delta = position - e.position;
    e.position = position;
    e.pointerCurrentRaycast.Reset(ObjectUnder(position));
    Object* drag = e.pointerDrag.Get();
    if (!drag) return;
    if (!e.dragging) {
        glm::vec2 moved = position - e.pressPosition;
        float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
        // Compares squares to spare a root. With threshold 10, a move of (6, 7) gives 85 < 100 and
        // waits; (6, 8) gives 100 and starts the drag. Threshold 0 starts it on the first move,
        // even one of no distance.
        if (glm::dot(moved, moved) < threshold * threshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    // Clearing pointerPress keeps the release from sending a second pointer up. When the pressed
    // object is also the drag object, the press stays and can still end in a click.
    if (Object* pressed = e.pointerPress.Get(); pressed && pressed != drag) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    if (e.delta != glm::vec2(0.f)) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::PointerRelease(int pointerId, glm::vec2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    // A release at a new place counts as a move first, so a drag may still start or advance there.
    if (position != it->second.position) PointerMove(pointerId, position);
    // Looked up again because handlers run by that move may have removed the entry.
    it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    // Handlers may disable this event system (which drops its pointers): work on a copy.
    PointerEventData e = it->second;
    _pointers.erase(it);
    Object* over = ObjectUnder(position);
    e.pointerCurrentRaycast.Reset(over);
    Object* pressed = e.pointerPress.Get();
    if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Compares handler objects, not the objects hit: pressing one child of a button and releasing
    // over another still clicks the button.
    Object* clickHandler = FindHandler<IPointerClickHandler>(over);
    if (pressed && pressed == clickHandler && e.eligibleForClick) {
        e.clickCount = 1;
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (Object* drag = e.pointerDrag.Get(); drag && e.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

void EventSystem::Scroll(glm::vec2 position, glm::vec2 delta) {
    PointerEventData e;
    e.position = position;
    e.scrollDelta = delta;
    Object* over = ObjectUnder(position);
    e.pointerCurrentRaycast.Reset(over);
    ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(e); });
}

void EventSystem::Process() {
    if (Input::touchCount() > 0) {
        for (const Touch& t : Input::touches()) {
            switch (t.phase) {
                case TouchPhase::Began: PointerPress(t.fingerId, t.position); break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary: PointerMove(t.fingerId, t.position); break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled: PointerRelease(t.fingerId, t.position); break;
            }
        }
        // While there are touches, mouse and wheel are not read.
        return;
    }
    glm::vec2 pos = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        PointerPress(-1, pos);
        _mouseDown = true;
    }
    // A button release whose press was not routed here is ignored. In the frame of a press the
    // branch below also runs, as a move of zero distance.
    if (Input::GetMouseButtonUp(0) && _mouseDown) {
        PointerRelease(-1, pos);
        _mouseDown = false;
    } else if (_mouseDown) {
        PointerMove(-1, pos);
    }
    if (Input::mouseScrollDelta() != glm::vec2(0.f)) Scroll(pos, Input::mouseScrollDelta());
}

void EventSystem::ProcessFrame() {
    if (EventSystem* e = current()) e->Process();
}

}  // namespace engine::ui

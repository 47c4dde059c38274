/*
 * Ties each response to its event by index: enabling builds one listener per response, and
 * disabling removes the same listeners in the same order.
 */
#include "game/data/EventListenerTransform.h"

namespace hospital {

void EventListenerTransform::OnEnable() {
    _listeners.clear();
    for (std::size_t i = 0; i < _eventResponses.size(); ++i) {
        Listener l = Listener::Owned(this, [this, i](engine::Transform*) { _eventResponses[i].Response().Invoke(); });
        if (auto* e = _eventResponses[i].ScriptableEvent()) e->AddListener(l);
        // Stored even when the response has no event, which keeps both lists aligned for
        // OnDisable.
        _listeners.push_back(std::move(l));
    }
}

void EventListenerTransform::OnDisable() {
    for (std::size_t i = 0; i < _listeners.size() && i < _eventResponses.size(); ++i)
        if (auto* e = _eventResponses[i].ScriptableEvent()) e->RemoveListener(_listeners[i]);
    _listeners.clear();
}

}  // namespace hospital

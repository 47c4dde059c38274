#pragma once
// Listens to shared transform events while enabled and runs each one's scene-bound response when
// it is raised. The response's calls carry their written arguments; the raised transform is not
// passed on (scene-bound action lists take no runtime argument).
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Behaviour.h"
#include "game/data/ScriptableEventTransform.h"

namespace hospital {

struct EventResponseTransform {
    engine::Ref<ScriptableEventTransform> _scriptableEvent;
    engine::ActionList _response;

    ScriptableEventTransform* ScriptableEvent() const { return _scriptableEvent.Get(); }
    engine::ActionList& Response() { return _response; }

    static void Reflect(engine::TypeBuilder<EventResponseTransform>& t) {
        t.Field("_scriptableEvent", &EventResponseTransform::_scriptableEvent)
            .Field("_response", &EventResponseTransform::_response);
    }
};

class EventListenerTransform : public engine::Behaviour {
    ENGINE_TYPE(EventListenerTransform, engine::Behaviour, "hospital.EventListenerTransform")
public:
    static void Reflect(engine::TypeBuilder<EventListenerTransform>& t) {
        t.Field("_eventResponses", &EventListenerTransform::_eventResponses);
    }

    std::vector<EventResponseTransform>& EventResponses() { return _eventResponses; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Listener = engine::Delegate<void(engine::Transform*)>;

    std::vector<EventResponseTransform> _eventResponses;
    std::vector<Listener> _listeners;  // one per response, while enabled
};

}  // namespace hospital

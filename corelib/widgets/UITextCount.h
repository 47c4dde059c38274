#pragma once
// A whole number counting from `from` to `to` over `duration` seconds of scaled time, written
// every frame as decimal text (truncated toward zero) through the wrapper's text.
#include "corelib/widgets/TextProperty.h"
#include "engine/core/Behaviour.h"

namespace nx::corelib {

class UITextCount : public engine::Behaviour {
    ENGINE_TYPE(UITextCount, engine::Behaviour, "nx.corelib.UITextCount")
public:
    static void Reflect(engine::TypeBuilder<UITextCount>& t) { t.Field("textWrapper", &UITextCount::textWrapper); }

    engine::Ref<engine::Component> textWrapper;

    // Stops a running count first. duration is not negative.
    void StartCount(float from, float to, float duration);

private:
    engine::Routine Count(float from, float to, float duration);

    TextProperty _property;
    engine::RoutineHandle _routine;
};

}  // namespace nx::corelib

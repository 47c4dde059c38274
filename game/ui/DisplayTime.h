#pragma once
// A running clock of the scaled game time, rounded up to whole seconds, as "hh:mm:ss" (at least
// two digits each; 3725.2 s shows 01:02:06).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace hospital {

class DisplayTime : public engine::Behaviour {
    ENGINE_TYPE(DisplayTime, engine::Behaviour, "hospital.DisplayTime")
public:
    static void Reflect(engine::TypeBuilder<DisplayTime>& t) { t.Field("_timeText", &DisplayTime::_timeText); }

    static std::string Text(double seconds);

protected:
    void Update() override;

private:
    engine::Ref<engine::ui::Text> _timeText;
    int _time = 0, _seconds = 0, _minutes = 0, _hours = 0;
};

}  // namespace hospital

#pragma once
// A zone canvas that pops up to 1.2 while the doctor stands in the zone and back to 1 when he
// leaves: 0.1 s along an ease-out-quad curve, run as a routine of the zone.
#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"

namespace hospital {

class CanvasPop {
public:
    // Starts the pop or the return on the frame the doctor's presence changes.
    void Follow(engine::Behaviour& host, engine::ui::Canvas* canvas, bool playerHere);
    bool Scaled() const { return _scaled; }

private:
    static engine::Routine Scale(engine::Ref<engine::ui::Canvas> canvas, float target);
    bool _scaled = false;
};

}  // namespace hospital

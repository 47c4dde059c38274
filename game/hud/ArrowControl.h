#pragma once
// The screen-edge pointer: while the current guidance arrow's target is far from the centre of
// the screen (more than 0.4 screen widths, depth counted), it shows, turns from the doctor's
// screen point toward the target and sits 200 units from its parent's origin in that direction.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace hospital {

class ArrowControl : public engine::Behaviour {
    ENGINE_TYPE(ArrowControl, engine::Behaviour, "hospital.ArrowControl")
public:
    static void Reflect(engine::TypeBuilder<ArrowControl>& t) { t.Field("_arrowImage", &ArrowControl::_arrowImage); }

protected:
    void Update() override;

private:
    void Show(bool on);
    engine::Ref<engine::Object> _arrowImage;
};

}  // namespace hospital

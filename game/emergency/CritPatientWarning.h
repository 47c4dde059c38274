#pragma once
// The critical-patient side button's fill: the time left of the top critical patient.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace hospital {

class CritPatientWarning : public engine::Behaviour {
    ENGINE_TYPE(CritPatientWarning, engine::Behaviour, "hospital.CritPatientWarning")
public:
    static void Reflect(engine::TypeBuilder<CritPatientWarning>& t) {
        t.Field("_timerFill", &CritPatientWarning::_timerFill).Field("TimeLeft", &CritPatientWarning::TimeLeft);
    }

    float TimeLeft = 1.f;

protected:
    void Update() override {
        if (auto* f = _timerFill.Get()) f->SetFillAmount(TimeLeft);
    }

private:
    engine::Ref<engine::ui::Image> _timerFill;
};

}  // namespace hospital

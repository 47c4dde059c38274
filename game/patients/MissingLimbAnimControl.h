#pragma once
// The growing limb of a limb patient: at the end of its growth animation the finished limb shows
// and the growing one hides.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace hospital {

class MissingLimbAnimControl : public engine::Behaviour {
    ENGINE_TYPE(MissingLimbAnimControl, engine::Behaviour, "hospital.MissingLimbAnimControl")
public:
    static void Reflect(engine::TypeBuilder<MissingLimbAnimControl>& t) {
        t.Field("_realMissingLimb", &MissingLimbAnimControl::_realMissingLimb)
            .Method("EndLimbScale", &MissingLimbAnimControl::EndLimbScale);
    }
    void EndLimbScale() {
        if (auto* limb = _realMissingLimb.Get()) limb->SetActive(true);
        object().SetActive(false);
    }

private:
    engine::Ref<engine::Object> _realMissingLimb;
};

}  // namespace hospital

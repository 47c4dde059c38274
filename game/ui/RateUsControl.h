#pragma once
// The rating panel's star row: a click on star n shows the first n "on" stars.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace hospital {

class RateUsControl : public engine::Behaviour {
    ENGINE_TYPE(RateUsControl, engine::Behaviour, "hospital.RateUsControl")
public:
    static void Reflect(engine::TypeBuilder<RateUsControl>& t) {
        t.Field("_starButtonsOff", &RateUsControl::_starButtonsOff)
            .Field("_starButtonsOn", &RateUsControl::_starButtonsOn)
            .Method("StarClick", &RateUsControl::StarClick);
    }
    void StarClick(int num) {
        for (std::size_t i = 0; i < _starButtonsOn.size(); ++i)
            if (auto* star = _starButtonsOn[i].Get()) star->SetActive(static_cast<int>(i) < num);
    }

private:
    std::vector<engine::Ref<engine::Object>> _starButtonsOff;
    std::vector<engine::Ref<engine::Object>> _starButtonsOn;
};

}  // namespace hospital

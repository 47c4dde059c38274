#pragma once
// Two sets of scene objects swapped when an area expands: the disabled set goes, the enabled set
// comes (on wake and on EnableZone); DisableZone swaps them back and hides the component's object.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace hospital {

class ExpansionChanges : public engine::Behaviour {
    ENGINE_TYPE(ExpansionChanges, engine::Behaviour, "hospital.ExpansionChanges")
public:
    static void Reflect(engine::TypeBuilder<ExpansionChanges>& t) {
        t.Field("_disables", &ExpansionChanges::_disables)
            .Field("_enables", &ExpansionChanges::_enables)
            .Method("EnableZone", &ExpansionChanges::EnableZone)
            .Method("DisableZone", &ExpansionChanges::DisableZone);
    }
    std::vector<engine::Ref<engine::Object>>& Disables() { return _disables; }
    std::vector<engine::Ref<engine::Object>>& Enables() { return _enables; }

    void EnableZone() {
        object().SetActive(true);
        Apply(true);
    }
    void DisableZone() {
        Apply(false);
        object().SetActive(false);
    }

protected:
    void Awake() override { Apply(true); }

private:
    void Apply(bool expanded) {
        for (auto& o : _disables)
            if (o) o->SetActive(!expanded);
        for (auto& o : _enables)
            if (o) o->SetActive(expanded);
    }
    std::vector<engine::Ref<engine::Object>> _disables;
    std::vector<engine::Ref<engine::Object>> _enables;
};

}  // namespace hospital

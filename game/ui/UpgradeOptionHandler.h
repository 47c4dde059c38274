#pragma once
// Shows the mesh of one upgrade option: the object at the option's index is active, every other
// one inactive (all of them for an option outside the list).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace hospital {

class UpgradeOptionHandler : public engine::Behaviour {
    ENGINE_TYPE(UpgradeOptionHandler, engine::Behaviour, "hospital.UpgradeOptionHandler")
public:
    static void Reflect(engine::TypeBuilder<UpgradeOptionHandler>& t) {
        t.Field("listMeshOptions", &UpgradeOptionHandler::listMeshOptions)
            .Method("UpdateMeshesBasedOnOption", &UpgradeOptionHandler::UpdateMeshesBasedOnOption);
    }

    void UpdateMeshesBasedOnOption(int option) {
        for (std::size_t i = 0; i < listMeshOptions.size(); ++i)
            if (auto* o = listMeshOptions[i].Get()) o->SetActive(static_cast<int>(i) == option);
    }

    std::vector<engine::Ref<engine::Object>> listMeshOptions;
};

}  // namespace hospital

#pragma once
// Shows a list of other objects with itself: a frame after it is enabled they are activated,
// when it is disabled they are deactivated. Missing entries are skipped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Halvern::Util {

class VisibleFollower : public engine::Behaviour {
    ENGINE_TYPE(VisibleFollower, engine::Behaviour, "Halvern.Util.VisibleFollower")
public:
    static void Reflect(engine::TypeBuilder<VisibleFollower>& t) { t.Field("_followers", &VisibleFollower::_followers); }

    void OnEnable() override;
    void OnDisable() override;
    void SetVisibleFollowers(bool visible);

    std::vector<engine::Ref<engine::Object>> _followers;

private:
    engine::Routine ShowNextFrame();
    engine::RoutineHandle _co;
};

}  // namespace Halvern::Util

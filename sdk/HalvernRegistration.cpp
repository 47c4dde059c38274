#include "sdk/HalvernRegistration.h"

#include "engine/core/Reflect.h"
#include "sdk/foundation/routine/BehaviourBase.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "sdk/foundation/update/UpdateService.h"
#include "sdk/services/analytics/AdjustEvents.h"
#include "sdk/services/app/App.h"
#include "sdk/services/app/Menu.h"

namespace Halvern {

void RegisterHalvernTypes() {
    engine::TypeRegistry::Register<BuildSetting>();
    engine::TypeRegistry::Register<UpdateService>();
    engine::TypeRegistry::Register<BehaviourBase>();
    engine::TypeRegistry::Register<App>();
    engine::TypeRegistry::Register<Menu>();
    engine::TypeRegistry::Register<AdjustEvents>();
}

}  // namespace Halvern
